/*
 * Runs battle buffs on vehicles, first alone and then as started by a damaged zone. Begin() makes
 * a buff through the dispatcher, gives it its victim and starts it, which keeps the first two
 * tests clear of the catalogue's records. The zone test takes the whole path: damage lowers a
 * zone's hit points, a check starts its buffs, and the zone's recovery stops them. What goes out
 * to the room is read from the range's list of sent events.
 */
#include "engine/physics/collider.h"
#include "game/combat/buffs/battle_buff.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/zones/crit_zone_controller.h"
#include "support/buff_records.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using testing::ElementsAre;

/// A unit that is its own buff controller, and keeps no buffs in it.
struct DummyVehicle final : DummyUnit, IBuffController {
    using DummyUnit::DummyUnit;

    // Shows the buffs of the unit underneath, while the methods that add or remove them do nothing
    // here.
    const Buffs& AllActiveBuffs() const override { return buffs.AllActiveBuffs(); }
    Buffs ActiveBuffs() const override { return {}; }
    Buffs ActiveDeBuffs() const override { return {}; }
    SharedBuff GetBuffByGroup(std::string_view) const override { return nullptr; }
    bool CheckBlockForBuff(const IBuff&) const override { return false; }
    void AddBuff(SharedBuff) override {}
    void RemoveBuff(SharedBuff) override {}
    void RemoveAllBuffs() override {}
    void OnUpdate() override {}
    void Dispose() override {}
};

class VehicleBuffs : public CatalogueRangeTest {
protected:
    IBuffDispatcher& Buffs() { return range->services.Get<IBuffDispatcher>(); }

    std::shared_ptr<BattleBuff> Begin(const BuffData& data, DummyUnit& victim, bool fake = false) {
        // The buff is given the record's address, so the record has to outlive it.
        auto buff = Buffs().CreateBattleBuff(UserBuff{&data});
        // The victim has to be known before the buff starts, as the start already changes its
        // settings.
        buff->SetVictim(victim);
        buff->Begin(&victim.buffs, fake);
        return buff;
    }
};

TEST_F(VehicleBuffs, PercentagesSpareProbabilitiesAndAreTakenBackAtTheEnd) {
    BuffData data = BuffRecord(1, ImpactType::Timer,
                               {{Setting::MovingSpeed, {0.1f, 0.1f, 0.1f}}, {Setting::BurnProbability, {0.2f, 0.2f, 0.2f}}});
    data.isAppliedByPercents = data.addParameters = true;
    DummyUnit& unit = range->Spawn(1);

    Begin(data, unit, true);
    EXPECT_EQ(unit.settings[Setting::MovingSpeed], Clamper(20, 30)) << "a fake changes nothing";
    const auto buff = Begin(data, unit);
    // A tenth of 20 and of 30 is added. The probability gets its 0.2 as a plain figure, since a
    // share of it would not give that result.
    EXPECT_EQ(unit.settings[Setting::MovingSpeed], Clamper(22, 33));
    EXPECT_EQ(unit.settings[Setting::BurnProbability], Clamper(0.2f, 0.2f, 0.2f));
    buff->End();
    EXPECT_EQ(unit.settings[Setting::MovingSpeed], Clamper(20, 30));
}

TEST_F(VehicleBuffs, BurnOnTheScheduleOfTheirImpactType) {
    const std::pair<ImpactType, std::vector<std::size_t>> cases[] = {{ImpactType::Periodic, {1, 2, 3, 3, 3}},
                                                                     {ImpactType::PeriodicWithWaitingFirst, {0, 1, 2, 3, 3}},
                                                                     {ImpactType::Delayer, {0, 0, 0, 1, 1}}};
    for (const auto& [type, expected] : cases) {
        const BuffData data = BuffRecord(1, type, {{Setting::Duration, Clamper(3)}, {Setting::BurningDamage, Clamper(400)}});
        DummyUnit& unit = range->Spawn(1);
        // The returned buff is dropped here and still goes on ticking, so the caller does not have
        // to hold it.
        Begin(data, unit);
        RunSeconds(0.5f);
        std::vector<std::size_t> ticks;
        // Counts are taken at 0.5, 1.5, 2.5, 3.5 and 4.5 s. The periodic kind ticks at 0, 1 and 2
        // s, the one that waits first at 1, 2 and 3 s, and the delayed one once, at 3 s.
        for (; ticks.size() < expected.size(); RunSeconds(1)) ticks.push_back(unit.buffDamage.size());
        EXPECT_EQ(ticks, expected) << EnumName(type);
        // Each tick asks for 400, and the unit has 100.
        EXPECT_THAT(unit.buffDamage, testing::Each(100)) << "never more than the hit points";
    }
    EXPECT_FALSE(Buffs().AddBuff(nullptr, 1, 302, 0, false, false));
    EXPECT_TRUE(log.TakeErrors("AddBuff: target vehicle == NULL, buff id: 302"));
}

TEST_F(VehicleBuffs, ABrokenZoneStartsItsBuffsOnceAndStopsThemWhenItHasMendedItself) {
    SceneObject& hull = range->Make(R"({"name": "Hull", "components": {"BoxCollider": {}, "CritZoneController": {"critZones": [
        {"type": "Body", "collider": ".", "koefficient": 1.5, "parameters": {"HP": 100}, "buffs": [{"paramValue": 0.3, "buffs": [321]}]}]}}})");
    auto& vehicle = hull.AddComponent<DummyVehicle>(4, DummyUnit::Control::Mine);
    auto& zones = *hull.GetComponent<CritZoneController>();
    const Collider* collider = hull.GetComponent<Collider>();
    const auto hitPoints = [&] { return zones.Zones()[0].parameters[Setting::HP].Current(); };

    EXPECT_EQ(zones.GetCoefficient(collider), 1.5f);
    // A coefficient above 1 is reported, but it is still the one in use.
    EXPECT_TRUE(log.TakeErrors("ALARM!!! Koefficient > 1, Hull"));
    // The 500 falls before the first check and is not counted. Then 100 - 80 = 20 is below 0.3 of
    // the full 100 and starts the buff, and 20 - 10 = 10 finds it already started.
    for (const int delta : {-500, -80, -10}) {
        zones.ChangeHealth(delta, collider);
        zones.CheckOnBuffs(vehicle, Buffs(), collider, 2);
    }
    EXPECT_EQ(hitPoints(), 10) << "damage before the first check does not count";
    zones.ChangeHealth(-50, CritZoneType::Body);
    // Going from 10 to -40 would leave nothing, but the zone stands at 12.5 and mends from there.
    EXPECT_EQ(hitPoints(), 12.5f);
    RunSeconds(4.2f);
    EXPECT_EQ(hitPoints(), 50);

    // One start and one stop, although two checks found the zone broken. At 50 of 100 it is above
    // the 0.3 again.
    ASSERT_EQ(range->sent.size(), 2u);
    EXPECT_THAT(range->sent[0].values, ElementsAre(4, 2, -1, 321, 0, false));
    EXPECT_EQ(range->sent[1].id, EventId::StopBuff);
    EXPECT_TRUE(log.TakeErrors("buff by critZone: 321"));
}

}  // namespace

}  // namespace Testing
