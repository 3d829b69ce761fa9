/*
 * Picks table sizes for the hash map: a requested size is looked up in a sorted list of primes,
 * and beyond the end of that list odd numbers are tested by trial division. ExpandPrime doubles
 * the size of a full table and hands the result to GetPrime, which looks for a prime at or above
 * it. The functions keep no state between calls.
 */
#include "game/ui_framework/tools/kel_dictionary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Orv::PrimeHelper {
namespace {

constexpr std::array kPrimes{3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
                             107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
                             919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
                             7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
                             52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
                             389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
                             2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr int kMaxPrimeArrayLength = 0x7FEFFFFD;  ///< The largest prime that an array may be long.
constexpr int kHashPrime = 101;

}  // namespace

bool IsPrime(int candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    const int limit = static_cast<int>(std::sqrt(static_cast<double>(candidate)));
    for (int divisor = 3; divisor <= limit; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

int GetPrime(int min) {
    if (min < 0) throw std::invalid_argument("min < 0");
    // The binary search relies on the table staying in rising order. A request for 12 gives 17, 17
    // gives 17 itself, and 0 gives 3.
    if (const auto* found = std::ranges::lower_bound(kPrimes, min); found != kPrimes.end()) return *found;
    // Setting the lowest bit makes the start odd, so steps of two pass over the even numbers.
    for (int candidate = min | 1; candidate < std::numeric_limits<int>::max(); candidate += 2)
        if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return candidate;
    return min;
}

int ExpandPrime(int oldSize) {
    // Doubled in 64 bits, because twice a size above 1,073,741,823 does not fit an int. A full
    // table of 3 asks for 6 and gets 7.
    const std::int64_t doubled = 2 * static_cast<std::int64_t>(oldSize);
    if (doubled > kMaxPrimeArrayLength && oldSize < kMaxPrimeArrayLength) return kMaxPrimeArrayLength;
    return GetPrime(static_cast<int>(std::min<std::int64_t>(doubled, std::numeric_limits<int>::max())));
}

}  // namespace Orv::PrimeHelper
