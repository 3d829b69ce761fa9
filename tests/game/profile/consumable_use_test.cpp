/*
 * Uses consumables on a fake unit in a fake battle and follows their timers and messages. KitOf
 * reshapes one catalogue entry into the kind a test needs and gives it to the owner; the test then
 * calls Use, steps the timers by hand and reads what the bus heard. The bus listens both to the
 * soldier and to the separate cooldown sender, since the messages are taken from one recorder.
 */
#include "game/profile/profile_fixture.h"
#include "game/profile/user_consumable.h"
#include "support/fake_battle.h"
#include "support/fake_unit.h"

namespace Orv {
namespace {

/// Consumables in the hands of the first soldier. The first-aid kit is active for 5 seconds and cools down for 25.
class ConsumableUse : public ProfileTest {
protected:
    void SetUp() override {
        StartUp();
        owner.data.unitBattle = &Soldier(1);
        Soldier(1).AddSubscriber(bus);
        Container::Project().Get<ISender>(UserConsumable::kCooldownSender).AddSubscriber(bus);
    }

    std::shared_ptr<IConsumableBattle> KitOf(ConsumableType type, ImpactType impact) {
        IConsumableEntity& entity = *Catalogue().GetConsumableByID(51);
        // The const is cast away to edit the catalogue's own record, so the type and impact stay
        // in force for entry 51 until the next call. They are set before the working consumable is
        // requested.
        auto& record = const_cast<Consumable&>(entity.Consumable());
        record.type = type;
        record.impactType = impact;
        auto kit = entity.GetWorkConsumable();
        kit->SetOwner(owner);
        return kit;
    }

    /// How long it stays active, and how long until it can be used again, in whole seconds.
    std::pair<int, int> RunOut(IConsumableBattle& kit) {
        int activeFrames = 0;
        int frames = 0;
        // Steps one frame at a time until the timers report that they are done, at 60 frames to
        // the second. Frames in which the kit is active count towards both numbers.
        for (; !kit.TimersUpdate(); ++frames) activeFrames += kit.IsActive();
        return {RoundToInt(activeFrames / 60.0), RoundToInt(frames / 60.0)};
    }

    FakeUnit owner;
    FakeBattle battle;
};

TEST_F(ConsumableUse, IsActiveAndThenCoolsDown) {
    for (const auto& [impact, active] : {std::pair{ImpactType::Delayer, 5}, {ImpactType::Permanent, 0}}) {
        const auto kit = KitOf(ConsumableType::VehicleChanger, impact);
        kit->Use(battle, nullptr, 0);
        EXPECT_FALSE(kit->CanUse());
        EXPECT_EQ(Take(Message::ConsumableUsed).at(0).Get<float>(1), 25);
        // The cooldown follows the active time: 5 and 5 + 25 = 30 seconds for the delayed kind, 0
        // and 25 for the permanent one.
        EXPECT_EQ(RunOut(*kit), std::pair(active, active + 25));
        EXPECT_TRUE(kit->CanUse());

        std::vector<bool> cooling;
        for (const Parameters& status : Take(Message::ConsumableCooldownStatusChanged)) cooling.push_back(status.Get<bool>());
        EXPECT_THAT(cooling, testing::ElementsAre(true, false));
    }
    // One ability for each of the two kinds used in the loop.
    EXPECT_EQ(battle.abilities, 2);
}

TEST_F(ConsumableUse, ChangesNothingWithoutAnOwnerOrAWayToPlaceIt) {
    const auto mine = KitOf(ConsumableType::PlaceableConsumable, ImpactType::Timer);
    // With an owner but no way to place it, the use has no effect; the second use, without an
    // owner, also logs an error.
    mine->Use(battle, nullptr, 0);
    mine->SetOwner(nullptr);
    mine->Use(battle, nullptr, 0);
    EXPECT_TRUE(log.TakeErrors("Owner == NULL"));
    EXPECT_FALSE(mine->Used());
    EXPECT_TRUE(Take(Message::ConsumableUsed).empty());
}

TEST_F(ConsumableUse, AShellChangerGivesItsBuffsToTheAmmunition) {
    const auto ammunition = Catalogue().GetConsumableByID(1)->GetWorkConsumable();
    // The ammunition has to be among the owner's consumables before the changer is used, for that
    // is where its buffs go.
    owner.consumables.Add(ammunition);
    const auto changer = KitOf(ConsumableType::ShellChanger, ImpactType::Timer);
    changer->Use(battle, nullptr, 0);
    EXPECT_TRUE(ammunition->HasBuff(*changer->Buffs().at(0).buffData));
}

}  // namespace
}  // namespace Orv
