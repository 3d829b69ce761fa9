/*
 * Exercises a soldier the player owns: prices, module upgrades, research, installed consumables,
 * automatic purchases and weapon attachments. Tests call the unit directly or send it the messages
 * that the store would send, let game time run where a clock or the server is involved, and then
 * compare the unit's state with the messages on the bus. Many numbers rest on the new player's
 * starting equipment and on catalogue prices, so a change to that data shows up here.
 */
#include "game/contracts/economy/i_store.h"
#include "game/contracts/messages/buy_module_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/unit_hangar.h"
#include "game/server_link/http/data_exchange.h"
#include "runner/log_watch.h"

namespace Orv {
namespace {

using testing::ElementsAre;

/// The first soldier of a new player, who carries three first-aid kits in slot 22, and lists in slot 8 the kind of rounds
/// that his weapons hold.
class OwnedUnit : public ProfileTest {
protected:
    void SetUp() override {
        StartUp();
        // The cast reaches methods that the interface does not offer; being a cast to a reference,
        // it throws if the soldier is of another class.
        unit = &dynamic_cast<UnitHangar&>(Soldier(1));
        unit->AddSubscriber(bus);
    }

    // Plays the store's answer to a purchase. The count is a change and not a total: it adds to
    // what the unit has, and a negative one removes.
    void Install(int id, int slot, int count) {
        unit->Reaction(
            Message::StoreCallBack,
            Pack(StoreCallBackMessage{
                .action = StoreActionType::Install,
                .itemType = StoreItemType::Consumable,
                .lines = std::vector{ConsumableLine{.consumableId = id, .slotId = slot, .count = count}.ToParameters()}}));
    }

    UnitHangar* unit = nullptr;
};

// Keeps the list's own order, which the tests compare as well as the contents.
std::vector<int> IdsOf(const Consumables& consumables) {
    std::vector<int> ids;
    for (const auto& item : consumables.GetList()) ids.push_back(item->ID());
    return ids;
}

TEST_F(OwnedUnit, PricesFollowStatusAndSale) {
    EXPECT_EQ(unit->SellPrice().ToString(), "Silver: 1680");
    unit->SetSalePercent(0.25f);
    unit->SetSaleEndTime(ToInt(IGameData::CorrectedCurrentTimeStamp()) + 3);
    // The sale is set and still running, but it does not count while the unit is owned. It shows
    // once the status drops to Examined.
    EXPECT_FALSE(unit->SaleExists());
    unit->ChangeStatus(Status::Examined);
    EXPECT_EQ(unit->SalePrice()->ToString(), "Silver: 2250");
    // Five seconds take the clock past the sale's end, which was set three seconds ahead.
    RunSeconds(5);
    EXPECT_FALSE(unit->SaleExists());
    unit->ChangeStatus(Status::Installed);
    EXPECT_EQ(unit->CurrentPrice().ToString(), "Gold: 666");
}

TEST_F(OwnedUnit, AnUpgradeRunsAgainstTheServersClock) {
    Player().ApplyProfileChanges(Parsed(fmt::format(
        R"({{"Zerez": {{"1": {{"tankId": 1, "status": 3, "moduleLevels": {{"Reloader": 4, "Cannon": 1}}, "awaitedModule": "Reloader", "moduleReadyTime": {}}}}}}})",
        IGameData::CurrentTimeStamp() + 500)));
    VehicleModule& health = unit->Modules()[ModuleType::Health];
    EXPECT_EQ(unit->HP(), Clamper(0, 140, 140));
    EXPECT_EQ(unit->Settings()[Setting::Damage], Clamper(1.5f, 1.5f, 1.5f));
    // The document's "Reloader" is the module type Health here, so its upgrade is the one that
    // raises HP from 140 by 5.
    EXPECT_EQ(unit->WaitingModuleType(), ModuleType::Health);
    EXPECT_EQ(health.GetDelta(Setting::HP).Current(), 5);
    EXPECT_EQ(health.CurrentPrice().ToString(), "Gold: 5");
    // Buying a module whose upgrade is already running turns into a request to speed it up.
    unit->Reaction(Message::BuyModule, Pack(BuyModuleMessage{.module = ModuleType::Health}));
    EXPECT_EQ(Take(Message::StoreAction).at(0).Get<StoreActionType>(), StoreActionType::Boost);

    // Takes the moment at which the upgrade ends, not a duration. The price to finish falls with
    // the time left: 5 gold at about 500 seconds, 1 gold at 3.
    health.SetRemainTime(IGameData::CurrentTimeStamp() + 3);
    EXPECT_EQ(health.CurrentPrice().ToString(), "Gold: 1");
    RunSeconds(5);
    EXPECT_EQ(Take(Message::ModuleUpgraded).size(), 1u);
    EXPECT_EQ(health.Status(), Status::Installed);
    EXPECT_EQ(unit->HP().Max(), 145);
}

TEST_F(OwnedUnit, ResearchAsksToUnlockOnlyWhatIsLocked) {
    Soldier(3).ChangeStatus(Status::Locked);
    unit->Research();
    Soldier(3).Unlock();
    unit->Research();
    std::vector<std::string> lists;
    for (const Parameters& request : Take(Message::DataRequest)) lists.push_back(request.Get<ValueMap>().At("unitId").ToString());
    // The second call still sends a request, with an empty list, because soldier 3 has been
    // unlocked in between.
    EXPECT_THAT(lists, ElementsAre("[3]", "[]"));
    RunSeconds(1);
}

TEST_F(OwnedUnit, InstallingAddsReplacesOrRemoves) {
    Get<IStore>().AddSubscriber(bus);
    Testing::LogWatch log;
    Install(51, 22, 2);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("ConsumableStoreCallback: ")));
    // The callback logs an error for this install, yet the two kits are added to the three already
    // there: 3 + 2 = 5.
    EXPECT_EQ(unit->GetInstalledConsumable(51)->Amount().Whole(), 5);
    Install(52, 12, 1);
    Install(53, 22, 1);
    // Item 53 goes into the occupied slot 22, pushes out 51 and takes its place at the head of the
    // list. Item 52 had a free slot and stands at the end.
    EXPECT_THAT(IdsOf(unit->InstalledConsumables()), ElementsAre(53, 1, 52));
    EXPECT_EQ(Take(Message::ConsumableDeath).at(0).Get<int>(), 51);

    // Removal by a negative count empties the slot without announcing a ConsumableDeath, unlike
    // the replacement above.
    Install(52, 12, -1);
    EXPECT_EQ(unit->GetConsumableStatus(52), Status::Unlocked);
    EXPECT_TRUE(Take(Message::ConsumableDeath).empty());
}

TEST_F(OwnedUnit, BodyKitsExpireOneAtATime) {
    Get<IStore>().AddSubscriber(bus);
    for (const int id : {52, 53}) {
        // Turns two ordinary catalogue entries into decals before they are installed, in slots 0
        // and 1. Both run out at about the same moment, three seconds on.
        const_cast<Consumable&>(Catalogue().GetConsumableByID(id)->Consumable()).entityType = EntityType::Decal;
        unit->OnInstallConsumable(id - 52, id, 1, ToInt(IGameData::CorrectedCurrentTimeStamp()) + 3, true);
    }
    EXPECT_EQ(unit->GetConsumableStatus(52), Status::Installed);
    ASSERT_TRUE(RunUntil([&] { return !unit->HasConsumable(52); }, 5));
    // Although 53 is due as well, it is still there when 52 goes. It follows within about a
    // second, and each of them announces its end.
    EXPECT_THAT(IdsOf(unit->InstalledConsumables()), ElementsAre(51, 1, 53));
    RunSeconds(1.1f);
    EXPECT_THAT(IdsOf(unit->InstalledConsumables()), ElementsAre(51, 1));
    EXPECT_EQ(Take(Message::ConsumableDeath).size(), 2u);
}

TEST_F(OwnedUnit, AutoBuyReachesTheServer) {
    unit->SetAutoBuy(EntityType::Consumable, false, 2, 0);
    EXPECT_THAT(unit->GetAutoBuy(EntityType::Consumable).Values(), ElementsAre(false, false, false));
    unit->SetAutoBuy(EntityType::Ammunition, false, 8, 10000);
    // The weapon keeps its old setting right after the call and takes the new one within the
    // second that follows.
    EXPECT_TRUE(Catalogue().GetCoUnitByID(10000)->GetAutoBuy(8));
    RunSeconds(1);
    EXPECT_FALSE(Catalogue().GetCoUnitByID(10000)->GetAutoBuy(8));
}

TEST_F(OwnedUnit, AttachmentsOfTheCurrentPresetChangeAWeapon) {
    const auto magazine = [&](WeaponModuleType without) {
        // Works the value out anew on each call, so a change to the preset shows at once. The
        // argument names a kind of attachment to leave out.
        return unit->GetCoUnitFinalParameterValue(10000, Setting::Cage, without).Current();
    };
    const float bare = magazine(WeaponModuleType::None);
    // Written straight into the current preset of weapon 10000 on soldier 1. The attachment makes
    // the magazine half as large again, and leaving out the magazine kind gives the bare value
    // back.
    Player().Presets().GetCurrentPreset(1, 10000)->consumablePresets.PresetsList().push_back({.ownerID = 3600});
    EXPECT_FLOAT_EQ(magazine(WeaponModuleType::None), bare * 1.5f);
    EXPECT_FLOAT_EQ(magazine(WeaponModuleType::Magazine), bare);
}

TEST_F(OwnedUnit, AStockIsDiscountedOnceAndItsCopyCountsAlone) {
    IConsumableEntity& kits = *Catalogue().GetConsumableByID(51);
    const auto stock = kits.GetWorkConsumable();
    kits.SetDiscount(0.5f);
    // The stock was taken before the discount and still follows it. Halving the price a second
    // time would show 30.
    EXPECT_EQ(stock->CurrentPrice().ToString(), "Silver: 60");

    stock->ChangeAmount(3);
    const auto copy = stock->GetCopy();
    copy->ChangeAmount(-1);
    // The copy starts with 3 and loses one, but keeps 3 as its maximum; the original's count does
    // not move.
    EXPECT_EQ(copy->Amount(), Clamper(0, 2, 3));
    EXPECT_EQ(stock->Amount().Whole(), 3);
}

}  // namespace
}  // namespace Orv
