// The handlers' turns: one at a time, and the next for the address that has held them least of late.
#include "backend/server/fair_turns.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Backend {
namespace {

using namespace std::chrono_literals;

TEST(FairTurns, AFreedTurnGoesToTheAddressThatHeldTheTurnsLeastOfLateAndElseToTheFirstToCome) {
    struct Case {
        const char* name;
        const char* holder;  ///< Holds a long turn while the others come, first to last.
        std::vector<std::string> coming;
        std::vector<std::string> served;
    };
    const Case cases[] = {
        {"the busy address waits behind one that asked for nothing",
         "10.0.0.1",
         {"10.0.0.1", "10.0.0.2"},
         {"10.0.0.2", "10.0.0.1"}},
        {"among addresses that held nothing the first to come goes first",
         "10.0.0.1",
         {"10.0.0.2", "10.0.0.3", "10.0.0.4"},
         {"10.0.0.2", "10.0.0.3", "10.0.0.4"}},
    };
    for (const Case& each : cases) {
        FairTurns turns;
        std::mutex guard;
        std::vector<std::string> served;
        std::vector<std::jthread> waiters;
        {
            FairTurns::Turn held(turns, each.holder);
            std::this_thread::sleep_for(50ms);
            for (const std::string& address : each.coming) {
                waiters.emplace_back([&, address] {
                    const FairTurns::Turn turn(turns, address);
                    const std::scoped_lock lock(guard);
                    served.push_back(address);
                });
                // Each comes once the one before it waits, however busy the machine.
                while (turns.WaitingTakers() < waiters.size()) std::this_thread::yield();
            }
        }
        waiters.clear();
        EXPECT_EQ(served, each.served) << each.name;
    }
}

TEST(FairTurns, ManyTakersHoldThemOneAtATimeAndEveryTakerIsServed) {
    FairTurns turns;
    std::atomic<int> holding = 0;
    std::atomic<int> overlaps = 0;
    int served = 0;  // Counted inside the turns alone.
    {
        constexpr int kTakers = 8;
        std::vector<std::jthread> takers;
        takers.reserve(kTakers);
        for (int each = 0; each < kTakers; ++each) {
            takers.emplace_back([&, address = "10.0.0." + std::to_string(each % 3)] {
                for (int round = 0; round < 2'000; ++round) {
                    FairTurns::Turn turn(turns, address);
                    if (holding.fetch_add(1) != 0) ++overlaps;
                    ++served;
                    holding.fetch_sub(1);
                    if (round % 2 == 0) turn.GiveBack();
                }
            });
        }
    }
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(served, 8 * 2'000) << "eight takers of 2,000 turns";
}

}  // namespace
}  // namespace Backend
