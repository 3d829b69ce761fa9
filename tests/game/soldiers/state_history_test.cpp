/*
 * Checks how a soldier's received states are played back behind the present, and how a history
 * item and a buff record are written for the network. Play picks the pair of states around the
 * delayed moment from what Add stored. The wire tests read a record, write it again and compare.
 */
#include "game/soldiers/sync/state_history.h"

#include "game/soldiers/sync/network_sync.h"

namespace Orv {
namespace {

TEST(StateHistory, PlaysBackBehindTheTravelTimeAndAcrossTheClocksWrap) {
    for (const std::uint32_t start : {1000u, 0x7FFFFF00u}) {
        // The sum is unsigned, as signed overflow is undefined; 256 ms after 0x7FFFFF00 the clock
        // turns negative.
        const auto at = [start](int milliseconds) { return static_cast<int>(start + static_cast<std::uint32_t>(milliseconds)); };
        StateHistory history;
        EXPECT_FALSE(history.Play(at(0)));
        EXPECT_EQ(history.Delay(), 238);

        // A state that arrives in no time is no sample of the travel time, so the delay stays.
        for (int state = 0; state < 50; ++state)
            history.Add({.Health = static_cast<float>(state), .Time = at(state * 50)}, at(0), at(0));
        // 2450 - 238 = 2212, which lies between state 44 (2200) and 45 (2250). Past the last state
        // the final pair is held, and before the first the earliest pair left is 10 and 11.
        const std::pair<int, float> shownAt[] = {{2450, 44}, {9000, 48}, {0, 10}};
        for (const auto [now, state] : shownAt) {
            const auto moment = history.Play(at(now));
            EXPECT_EQ(moment->shown.Health, state) << now;
            EXPECT_EQ(moment->next.Health, state + 1) << now;
        }
    }
}

TEST(StateHistory, KeepsItsDelayThroughSmallDrifts) {
    for (const auto [travel, changes] : {std::pair{190, false}, {400, true}}) {
        StateHistory history;
        history.Play(0);
        for (int state = 0; state < 400; ++state) history.Add({}, 0, travel);
        history.Play(0);
        EXPECT_EQ(history.Delay() != 238, changes) << travel;
    }
}

TEST(HistoryItem, TravelsInTheAgreedOrderAndRefusesWhatIsBroken) {
    // Index 9 is the length of the list after it, here 101 and 102.
    const ValueList record{0.5f, -1.0f, true, false, true, 30.0f, 2, 80.0f, false, 2, 101, 102, 110.0};
    StreamReader reader(record, 0);
    ValueList written;
    HistoryItem::Read(reader).Write(written);
    EXPECT_EQ(written, record);

    for (const auto& [index, value] : {std::pair<int, Value>{9, 1'000'000}, {5, std::nanf("")}, {7, 80}}) {
        ValueList broken = record;
        broken[index] = value;
        StreamReader brokenReader(broken, 0);
        EXPECT_THROW(HistoryItem::Read(brokenReader), MalformedBytes) << index;
    }
}

TEST(NetworkBuffData, IsFourBigEndianInts) {
    const Bytes bytes{255, 255, 255, 255, 0, 0, 1, 46, 0, 0, 0, 2, 0, 0, 0, 1};
    EXPECT_EQ((NetworkBuffData{-1, 302, 2, true}.Serialize()), bytes);
    EXPECT_EQ(NetworkBuffData::Deserialize(bytes).Serialize(), bytes);
}

}  // namespace
}  // namespace Orv
