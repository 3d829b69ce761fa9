// A player who is not the rightful sender of an event or a remote call gains nothing by raising it: the others drop it. Nor does
// a rightful one that repeats what has been settled.
#include "engine/rooms/network_view.h"
#include "game/battle/bases/team_base_dispatcher.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "support/battle_fixture.h"

namespace Orv {
namespace {

class ForgedTraffic : public Testing::BattleTest {
protected:
    int WarningsWith(std::string_view part) const {
        return static_cast<int>(
            std::ranges::count_if(log.Warnings(), [&](const std::string& line) { return line.find(part) != line.npos; }));
    }

    void Forge(Testing::Guest& guest, EventId id, int victim, int attacker, int damage) {
        guest.Send(id,
                   ToPayload(ShellHitEvent{.hit = ShellHitInfo{.victimId = victim, .attackerId = attacker, .damage = damage}}));
        RunSeconds(0.5f);
    }
};

TEST_F(ForgedTraffic, IsDroppedWithAWarningWhileRightfulTrafficCounts) {
    Testing::Guest& guest = StartDuel(3);
    IUnitBehaviour& me = *Battle().CurrentUnit();
    const int hitPoints = me.HPSystem()->HitPoints();

    // The guest speaks for the player's own unit: as its victim's owner, and as an attacker that it does not run.
    Forge(guest, EventId::UnitTakesDamage, Me(), guest.ID(), 50);
    const int myDeaths = Get<IPlayerListInfo>().MyPlayer()->GetStatisticItem(StatisticParameter::Deaths);
    Forge(guest, EventId::UnitKilled, Me(), guest.ID(), 0);
    Forge(guest, EventId::ShellHit, Me(), Me(), 50);
    EXPECT_EQ(Get<IPlayerListInfo>().MyPlayer()->GetStatisticItem(StatisticParameter::Deaths), myDeaths);
    EXPECT_EQ(me.HPSystem()->HitPoints(), hitPoints);
    EXPECT_FALSE(me.IsDead());
    EXPECT_EQ(WarningsWith("who may not send it"), 3);

    // The player is the master, so a base's capture is its word alone.
    auto& bases = dynamic_cast<TeamBaseDispatcher&>(Get<IBaseDispatcher>());
    guest.client.RaiseEvent(Engine::RoomClient::kFirstReservedCode + 2,
                            Box(ValueList{bases.PhotonView().ViewId(), "ReceiveCaptured", ValueList{guest.team, -1}}));
    RunSeconds(0.5f);
    EXPECT_FALSE(bases.CaptureDone());
    EXPECT_EQ(WarningsWith("who may not make it"), 1);

    // What the guest may send counts: the damage and the death of its own unit.
    IUnitBehaviour* enemy = Battle().GetUnitByPlayerID(guest.ID());
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->HPSystem(), nullptr);
    const int enemyHitPoints = enemy->HPSystem()->HitPoints();
    Forge(guest, EventId::UnitTakesDamage, guest.ID(), Me(), 50);
    EXPECT_LT(enemy->HPSystem()->HitPoints(), enemyHitPoints);
    ASSERT_FALSE(enemy->IsDead());
    Forge(guest, EventId::UnitKilled, guest.ID(), Me(), 0);
    const IUnitBehaviour* dead = Battle().GetUnitByPlayerID(guest.ID());
    EXPECT_TRUE(dead == nullptr || dead->IsDead()) << "a dead soldier leaves the field";
}

TEST_F(ForgedTraffic, AKillHeardAgainChangesNothingWhileTheUnitLiesDeadOrOnceItHasGone) {
    // A master that takes over the bots on a bad line declares again the death of one that its predecessor had declared.
    Testing::Guest& guest = StartDuel(3);
    const SharedPlayer enemy = Get<IPlayerListInfo>().GetPlayer(guest.ID());
    ASSERT_NE(enemy, nullptr);
    const int lives = enemy->GetStatisticItem(StatisticParameter::RespawnsCount);
    Forge(guest, EventId::UnitKilled, guest.ID(), Me(), 0);
    Forge(guest, EventId::UnitKilled, guest.ID(), Me(), 0);
    ASSERT_TRUE(RunUntil([&] { return Battle().GetUnitByPlayerID(guest.ID()) == nullptr; }, 30)) << "the dead unit stays";
    Forge(guest, EventId::UnitKilled, guest.ID(), Me(), 0);
    EXPECT_EQ(enemy->GetStatisticItem(StatisticParameter::RespawnsCount), lives - 1);
    EXPECT_GE(WarningsWith("destroyed unit is NULL! " + std::to_string(guest.ID())), 1)
        << "the kill of a unit no longer on the field is noted";
}

}  // namespace
}  // namespace Orv
