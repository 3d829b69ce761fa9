#pragma once

#include <deque>

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "support/bus_recorder.h"
#include "support/game_fixture.h"
#include "support/guest.h"

namespace Engine {
class RoomHost;
}  // namespace Engine

namespace Testing {

/// The state of the game's own line to the room host.
struct RoomLine {
    Engine::Link::Health health = Engine::Link::Health::Open;
    int ping = 0;  ///< Milliseconds.
    int timesOpened = 0;
};

/// The real game in its hangar, on a room host that guests can reach too. Its battles have no bots unless a test wants them.
class BattleTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Presses start, and returns when the battle map has loaded.
    void LoadBattle();
    /// The same, and returns when the room is open and the player has a team.
    void EnterRoom();
    /// A guest on the master server.
    Guest& Connect();
    /// A guest in the player's room, with a team.
    Guest& Invite(int maxRespawns = 1);
    /// The player and one guest on the field, in different teams.
    Guest& StartDuel(int guestRespawns = 1);

    void ChooseFirstUnit();
    bool AwaitStart();
    void Kill(int victim, int attacker);
    void QuitBattle();
    /// What the end window is asked to show.
    std::optional<Orv::EndBattle> AwaitEnd();
    /// From the end window.
    bool ReturnToHangar();
    bool AwaitHangar();
    int CountLines(std::string_view part) const;

    Orv::IBattleController& Battle() { return Get<Orv::IBattleController>(); }
    Orv::IPlayerListController& Players() { return Get<Orv::IPlayerListController>(); }
    int Me() { return Players().MyPlayerID(); }

    RoomLine line;
    BusRecorder heard;  ///< What the game controller and the connection watcher of the current battle send.

private:
    std::shared_ptr<Engine::RoomHost> m_host;
    std::deque<Guest> m_guests;
};

}  // namespace Testing
