#include "engine/storage/files.h"
#include "game/combat/buffs/buff_block.h"
#include "game/combat/buffs/buff_start.h"
#include "game/combat/buffs/buff_stop.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "support/engine_temporary_folder.h"
#include "support/vehicle_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr Clamper kUpgradedDamage(9, 9, 9);

/// The player's unit has an upgraded gun, and his vehicle does not turn of itself.
class UpgradedStiffVehicle : public VehicleTest {
protected:
    std::string PrepareTank(IUnitBattle& unit) override {
        unit.Settings().Add(Setting::Damage, kUpgradedDamage);
        unit.Settings().Add(Setting::TurnSpeed, Clamper(0));
        return VehicleTest::PrepareTank(unit);
    }
};

TEST_F(UpgradedStiffVehicle, OnlyThePlayersOwnTakesHisUpgradedUnitAndAnyOtherItsLoadoutAndTheCataloguesBase) {
    EXPECT_EQ(tank->Settings()[Setting::Damage], kUpgradedDamage) << "the player's own unit, upgraded";
    EXPECT_EQ(tank->Settings()[Setting::HP].Max(), kHitPoints);

    UnitData data = loadout;
    data.playerId = 977;
    data.maxArmor = 700;
    TankControllerBK& bot = SpawnVehicle(data, {20, 0.05f, 0}, ViewOwner::Room);
    ASSERT_TRUE(bot.IsBot());
    EXPECT_EQ(bot.Settings()[Setting::HP], Clamper(0, 700, 700)) << "from the loadout";
    EXPECT_EQ(bot.Settings()[Setting::Damage], Clamper(180, 180, 240)) << "the catalogue's base";
    EXPECT_NE(bot.Settings()[Setting::Damage], kUpgradedDamage);
}

/// The vehicle's template carries attributes of its own, which neither its catalogue unit nor its loadout has.
class TemplateAttributesVehicle : public VehicleTest {
protected:
    std::string PrepareTank(IUnitBattle&) override {
        WriteWholeFile(
            m_overlay.Path() / "resources/Vehicles/FuelledTank.json",
            R"({"base": "Vehicles/Tank", "components": {"SettingsContainer": {"settings": {"Fuel": 5, "Mass": 40}}}})");
        Get<Resources>().Files().Overlay(m_overlay.Path().string());
        return "Vehicles/FuelledTank";
    }

private:
    TemporaryFolder m_overlay;
};

TEST_F(TemplateAttributesVehicle, TheLiveSetIsTheCataloguesAloneAndTheDriveStillHasItsAttributes) {
    UnitData data = loadout;
    data.playerId = 977;
    const Orv::Settings& bot = SpawnVehicle(data, {20, 0.05f, 0}, ViewOwner::Room, "Vehicles/FuelledTank").Settings();
    const std::pair<const Orv::Settings*, const char*> sets[] = {{&tank->Settings(), "own"}, {&bot, "bot"}};
    for (const auto& [settings, whose] : sets) {
        EXPECT_FALSE(settings->Contains(Setting::Fuel)) << whose;
        EXPECT_FALSE(settings->Contains(Setting::Mass)) << whose;
        for (const auto& [setting, value] :
             std::initializer_list<std::pair<Setting, Clamper>>{{Setting::Accelerate, {6, 6, 9}},
                                                                {Setting::TurnSpeed, Clamper(45)},
                                                                {Setting::TurretSpeed, Clamper(60)},
                                                                {Setting::RPM, Clamper(12)}})
            EXPECT_EQ((*settings)[setting], value) << whose << " " << EnumName(setting);
    }
}

TEST_F(UpgradedStiffVehicle, AZeroTurnSpeedBecomesItsMovingSpeedAndItStillSteers) {
    EXPECT_EQ(tank->Settings()[Setting::TurnSpeed], tank->Settings().GetBase(Setting::MovingSpeed));
    ASSERT_GT(tank->Settings()[Setting::TurnSpeed].Max(), 0);
    Stick(Axis::Horizontal, 0.9f);
    RunSeconds(1.5f);
    EXPECT_GT(Yaw(), 3) << "it turns at its moving speed";
}

TEST_F(VehicleTest, TakesLosesAndBlocksTheBuffsThatItsPlayerIsTold) {
    constexpr int kBuff = VehicleController::kDrowningBuff;
    const int me = tank->PlayerID();
    Tell(EventId::StartBuff, BuffStart{.receiverId = me, .performerId = enemy->PlayerID(), .buffId = kBuff, .level = 0});
    EXPECT_TRUE(HasBuff(kBuff));
    Tell(EventId::StopBuff, BuffStop{.receiverId = me + 1, .buffId = kBuff});
    EXPECT_TRUE(HasBuff(kBuff)) << "another player's stop";
    Tell(EventId::StopBuff, BuffStop{.receiverId = me, .buffId = kBuff});
    EXPECT_FALSE(HasBuff(kBuff));

    const BuffData* drowning = Get<IDataContainer>().FindBuff(kBuff);
    const std::pair<BuffBlock, std::size_t> blocks[] = {{{.receiverId = me, .buffIds = {kBuff, -7}, .isBlocking = true}, 1},
                                                        {{.receiverId = me, .buffIds = {kBuff}, .isBlocking = true}, 1},
                                                        {{.receiverId = me, .buffIds = {kBuff}}, 1},
                                                        {{.receiverId = me + 1, .buffIds = {kBuff}, .isBlocking = false}, 1},
                                                        {{.receiverId = me, .buffIds = {kBuff}, .isBlocking = false}, 0}};
    for (const auto& [block, blocked] : blocks) {
        Tell(EventId::UseBuffBlocker, block);
        EXPECT_EQ(tank->BlockedBuffs().size(), blocked) << block.receiverId << " " << block.isBlocking.has_value();
        if (blocked > 0) EXPECT_EQ(tank->BlockedBuffs().front(), drowning);
    }
}

/// The player has bought a production of Adrenaline, which still runs as his vehicle joins the battle.
class ProducedBuffVehicle : public VehicleTest {
protected:
    static constexpr int kAdrenaline = 321;
    std::string PrepareTank(IUnitBattle& unit) override {
        Get<IProfile>().SetBuyingBuffs({kAdrenaline});
        return VehicleTest::PrepareTank(unit);
    }
};

TEST_F(ProducedBuffVehicle, TheOwnTakesTheBuffsOfItsPlayersRunningProduction) {
    EXPECT_TRUE(HasBuff(kAdrenaline));
}

}  // namespace
}  // namespace Orv
