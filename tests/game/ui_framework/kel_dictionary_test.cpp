/*
 * Checks a hash dictionary whose table sizes are primes and whose entries sit in numbered slots.
 * Adding fills slots and grows the table when it is full, and removing frees a slot for the next
 * entry. Each real change raises a version, which enumerators compare with their own to notice
 * that they are out of date.
 */
#include "game/ui_framework/tools/kel_dictionary.h"

#include <gtest/gtest.h>

namespace Orv {
namespace {

using Dictionary = KelDictionary<std::string, int>;

std::vector<std::string> KeysOf(const Dictionary& dictionary) {
    return dictionary.Keys();
}

TEST(KelDictionary, GrowsThroughTheTablePrimesAndKeepsEveryEntry) {
    Dictionary dictionary;
    EXPECT_EQ(dictionary.TableSize(), 3);
    // A full table moves to the first listed prime not below twice its size: 3 doubles to 6 and
    // gives 7, 7 gives 17 by way of 14, and 89 gives 197 by way of 178.
    const std::pair<int, int> growth[] = {{4, 7}, {8, 17}, {18, 37}, {38, 89}, {90, 197}};
    int added = 0;
    for (const auto [entries, size] : growth) {
        while (added < entries) dictionary.Add(std::to_string(added), added), ++added;
        EXPECT_EQ(dictionary.TableSize(), size) << entries;
    }
    // Growing places the entries anew, so each key is looked up again after the last growth.
    for (int key = 0; key < added; ++key) EXPECT_EQ(dictionary[std::to_string(key)], key);
    EXPECT_EQ(dictionary.Count(), added);
    EXPECT_EQ((KelDictionary<int, int>(100).TableSize()), 107);
}

TEST(KelDictionary, PrimesComeFromTheTableAndBeyondIt) {
    // 1104 gives the next listed size, although 1109 is a nearer prime. Past 7199369 the prime is
    // searched for.
    const std::pair<int, int> primes[] = {{0, 3}, {3, 3}, {4, 7}, {1104, 1327}, {7199369, 7199369}, {7199370, 7199371}};
    for (const auto [min, prime] : primes) EXPECT_EQ(PrimeHelper::GetPrime(min), prime) << min;
    EXPECT_EQ(PrimeHelper::ExpandPrime(3), 7);
    // Doubling gives 2147483646, which is above the largest size allowed, so that limit is
    // returned.
    EXPECT_EQ(PrimeHelper::ExpandPrime(1073741823), 2146435069);
    EXPECT_THROW(PrimeHelper::GetPrime(-1), std::invalid_argument);
    EXPECT_TRUE(PrimeHelper::IsPrime(2));
    EXPECT_FALSE(PrimeHelper::IsPrime(9));
}

TEST(KelDictionary, ReusesFreedSlotsLastFreedFirst) {
    Dictionary dictionary;
    for (const char* key : {"a", "b", "c"}) dictionary.Add(key, 1);
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"b", "c"}));
    dictionary.Add("d", 2);
    // Keys come in slot order, not in order of adding: the new entry took the first slot, which
    // "a" had left.
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"d", "b", "c"}));
    EXPECT_EQ(dictionary.TableSize(), 3);
    EXPECT_FALSE(dictionary.Remove("zzz"));
}

TEST(KelDictionary, RefusesARepeatedAddButReplacesThroughSet) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    try {
        dictionary.Add("a", 2);
        FAIL();
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "Key already exists: a");
    }
    EXPECT_EQ(dictionary["a"], 1);
    auto before = dictionary.GetEnumerator();
    dictionary.Set("a", 3);
    EXPECT_EQ(dictionary["a"], 3);
    // Replacing a value counts as a change, although no key was added.
    EXPECT_THROW(before.MoveNext(), std::logic_error);
    EXPECT_THROW((void)dictionary["b"], std::out_of_range);
    EXPECT_EQ(dictionary.Get("b", 7), 7);
}

TEST(KelDictionary, EnumeratorsStopOnceTheDictionaryChangesButNotOnAnEmptyClear) {
    Dictionary dictionary;
    auto untouched = dictionary.GetEnumerator();
    dictionary.Clear();
    // Clearing an empty dictionary leaves the version alone, so the enumerator simply finds
    // nothing.
    EXPECT_FALSE(untouched.MoveNext());

    dictionary.Add("a", 1);
    auto walking = dictionary.GetEnumerator();
    ASSERT_TRUE(walking.MoveNext());
    EXPECT_EQ(walking.Current(), (std::pair<std::string, int>{"a", 1}));
    dictionary.Remove("a");
    try {
        walking.MoveNext();
        FAIL();
    } catch (const std::logic_error& failure) {
        // The Add made the version 1 and the Remove made it 2.
        EXPECT_STREQ(failure.what(), "Enumerator version 1 != Dictionary version 2");
    }
}

TEST(KelDictionary, RemovesAPairOnlyWhenItsValueMatches) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    EXPECT_FALSE(dictionary.Contains({"a", 2}));
    // The pair type is spelled out to choose the removal that compares the value as well as the
    // key.
    EXPECT_FALSE(dictionary.Remove(Dictionary::Pair{"a", 2}));
    EXPECT_TRUE(dictionary.ContainsKey("a"));
    EXPECT_TRUE(dictionary.Remove(Dictionary::Pair{"a", 1}));
    EXPECT_EQ(dictionary.Count(), 0);
}

TEST(KelDictionary, CopiesIntoAnArrayWithRoomForEveryEntry) {
    Dictionary dictionary;
    std::vector<Dictionary::Pair> array(2);
    // An index equal to the array's size is allowed while there is nothing to copy; with one entry
    // it leaves 2 - 2 = 0 places and is refused below.
    dictionary.CopyTo(array, 2);
    EXPECT_THROW(dictionary.CopyTo(array, 3), std::out_of_range);
    dictionary.Add("a", 1);
    try {
        dictionary.CopyTo(array, 2);
        FAIL();
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(),
                     "The number of elements in the dictionary (1) is greater than the available space from index to the end of "
                     "the destination array 2.");
    }
    dictionary.CopyTo(array, 1);
    EXPECT_EQ(array[1], (Dictionary::Pair{"a", 1}));
    EXPECT_EQ(dictionary.AsDictionary().at("a"), 1);
    EXPECT_TRUE(dictionary.ContainsValue(1));
    EXPECT_THROW(Dictionary(-1), std::out_of_range);
}

}  // namespace
}  // namespace Orv
