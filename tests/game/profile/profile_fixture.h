#pragma once

#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/profile/profile.h"
#include "support/bus_recorder.h"
#include "support/game_fixture.h"
#include "support/parsed_json.h"

namespace Orv {

/// The real game with a new player, whose profile has been loaded and is listened to.
class ProfileTest : public Testing::GameTest {
protected:
    void SetUp() override { StartUp(); }

    void StartUp() {
        ASSERT_TRUE(RunUntil([&] { return Player().Inited(); }));
        RunSeconds(1);
        Player().AddSubscriber(bus);
    }

    Profile& Player() { return dynamic_cast<Profile&>(Get<IProfile>()); }
    IMainData& Catalogue() { return Get<IMainData>(); }
    IUnitHangar& Soldier(int id) { return *Catalogue().GetUnitHangar(id); }
    void Change(std::string_view changes) { Player().ApplyProfileChanges(Parsed(changes)); }
    /// The server's clock, in seconds.
    static double Now() { return IGameData::CurrentTimeStamp(); }

    /// The values of each such message since it was last taken.
    std::vector<Parameters> Take(Message message) {
        std::vector<Parameters> heard = bus.Of(message);
        heard.erase(heard.begin(), heard.begin() + std::exchange(m_taken[message], std::ssize(heard)));
        return heard;
    }

    Testing::BusRecorder bus;

private:
    OrderedMap<Message, std::ptrdiff_t> m_taken;
};

}  // namespace Orv
