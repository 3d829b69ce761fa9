/*
 * Drives the hangar's economy from end to end: a test raises a message as a screen would, half a
 * second of play lets the embedded server answer, and the profile, the catalogue and the messages
 * caught by the bus are then checked. Store, bank and production controller share that one bus, so
 * a test can also see that no request went out. A refused request leaves error lines in the log,
 * which the tests take out. Steps within a test build on the balance left by earlier ones, so
 * their order matters. The last test needs no running game and applies offers to a bare item.
 */
#include "app/app.h"
#include "backend/game_server.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "game/contracts/economy/buy_consumable_message.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/i_offers_controller.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/economy/install_weapon_module_message.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/buy_co_unit_message.h"
#include "game/contracts/messages/buy_unit_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/universal_params.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/discount_offer.h"
#include "game/economy/production/individual_production_controller.h"
#include "game/economy/production/production_order.h"
#include "game/economy/production/production_renewal.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/http/data_exchange.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

using testing::ElementsAre;

/// A new player with 5000 silver, 50 gold and the soldiers 1 and 2, trading with the real server.
class Stores : public ProfileTest {
protected:
    void SetUp() override {
        StartUp();
        Get<IStore>().AddSubscriber(bus);
        Get<IBank>().AddSubscriber(bus);
        Get<IndividualProductionController>().AddSubscriber(bus);
        // Soldier 1 is selected before every test. InstallCoUnit carries no unit, and the weapon
        // goes to him.
        Send(Message::UnitHangarSelected, {1});
    }

    /// As a screen would.
    void Send(Message message, const Parameters& parameters) {
        // The event only starts the work. The half second after it lets the request reach the
        // server and the answer be applied, so a caller can check the result at once.
        Get<IUI>().Event(message, parameters);
        RunSeconds(0.5f);
    }
    void Answer(MessageBoxType box, bool isAccepted = true) {
        Send(Message::MessageBoxResult, MessageBoxAnswer{.type = box, .isAccepted = isAccepted}.ToParameters());
    }
    // Sends a list with a single module line. The unit is the one named by id, which need not be
    // the one selected in the hangar.
    void Upgrade(int unitId, ModuleType type) {
        Send(Message::StoreAction, Pack(StoreActionMessage{.action = StoreActionType::Buy,
                                                           .itemType = StoreItemType::Module,
                                                           .id = unitId,
                                                           .lines = std::vector{ModuleLine{type}.ToParameters()}}));
    }
    // Takes two steps: the product id asks for the purchase, and the answer to the
    // LocalStorePurchase box decides it. With isAccepted false nothing is credited.
    void BuyForMoney(const char* product, bool isAccepted = true) {
        Send(Message::BankBuyProductId, {product});
        Answer(MessageBoxType::LocalStorePurchase, isAccepted);
    }
    // A refusal writes two lines, one for the response and one for the request. The second is
    // looked for only when the first was found.
    void ExpectRefusal() { EXPECT_TRUE(log.TakeErrors("Error on response") && log.TakeErrors("Request for")); }

    std::int64_t Silver() { return Player().Balance().Silver(); }
    std::int64_t Gold() { return Player().Balance().Gold(); }
    std::vector<int> Order() { return Catalogue().State().installedUnitsOrder; }
};

TEST_F(Stores, SellASoldierAndBuyHimBack) {
    // BuyUnit on a soldier who is already bought means a sale, and it waits for the UnitSell
    // answer. On an examined one, as below, it buys at once without a box.
    Send(Message::BuyUnit, Pack(BuyUnitMessage{.unitId = 2}));
    Answer(MessageBoxType::UnitSell);
    EXPECT_EQ(Soldier(2).Status(), Status::Examined);
    EXPECT_THAT(Order(), ElementsAre(1));
    const auto silver = Silver();
    // The sale must bring at least 1500 on top of the first 5000.
    EXPECT_GE(silver, 6500);

    Send(Message::BuyUnit, Pack(BuyUnitMessage{.unitId = 2}));
    EXPECT_EQ(Soldier(2).Status(), Status::Bought);
    EXPECT_THAT(Order(), ElementsAre(1, 2));
    EXPECT_EQ(Silver(), silver - 3000);
    // kNone means that no operation is left open. Otherwise the next unit message would be
    // refused, as the following test shows.
    EXPECT_EQ(Get<IStore>().CurrentUnitID(), IStore::kNone);
}

TEST_F(Stores, AUnitOperationWhileAnotherIsOpenIsRefusedWithAnErrorLine) {
    // Soldier 3 is put in the state in which soldier 2 was bought back above, and the silver is
    // raised to 14000, so that short money cannot be what stops the purchase.
    Soldier(3).ChangeStatus(Status::Examined);
    Player().Balance().Add(CurrencyType::Silver, 9000);
    Send(Message::BuyUnit, Pack(BuyUnitMessage{.unitId = 2}));
    ASSERT_EQ(Get<IStore>().CurrentUnitID(), 2) << "the sale box is open";
    // Empties the caught requests, so that the check after the second message sees only what that
    // message sent.
    Take(Message::DataRequest);
    Send(Message::BuyUnit, Pack(BuyUnitMessage{.unitId = 3}));
    EXPECT_TRUE(log.TakeErrors("DataRequest BuyVehicle RETURN: 2"));
    EXPECT_TRUE(Take(Message::DataRequest).empty());
    EXPECT_NE(Soldier(3).Status(), Status::Bought);
    // Declining the sale must close the operation just as accepting it does.
    Answer(MessageBoxType::UnitSell, false);
    EXPECT_EQ(Get<IStore>().CurrentUnitID(), IStore::kNone);
}

TEST_F(Stores, ShortMoneyAndRefusalsChangeNothing) {
    Soldier(3).ChangeStatus(Status::Examined);
    Send(Message::BuyUnit, Pack(BuyUnitMessage{.unitId = 3}));
    // The box carries the 1000 silver that are missing, not the price, which a balance of 5000
    // would otherwise cover. The shortage is found before anything is sent, so no request follows.
    EXPECT_EQ(bus.Of(Message::MessageBox).at(0).Get<CurrencyValue>(), CurrencyValue(CurrencyType::Silver, 1000));
    EXPECT_TRUE(Take(Message::DataRequest).empty());

    // The silver is added to the client's balance alone. The client's own check now passes and the
    // request goes out, but the server judges by its own profile and refuses.
    Player().Balance().Add(CurrencyType::Silver, 9000);
    Send(Message::BuyUnit, Pack(BuyUnitMessage{.unitId = 3}));
    ExpectRefusal();
    EXPECT_NE(Soldier(3).Status(), Status::Bought);
    EXPECT_THAT(Order(), ElementsAre(1, 2));
    EXPECT_EQ(Get<IStore>().CurrentUnitID(), IStore::kNone);

    // The answer goes straight to the store without a round trip. It lists unit 6 but is built
    // without setting success, unlike the BuyingConsumApply answer further down, so the unit must
    // stay locked.
    Get<IStore>().Reaction(Message::DataResponse, DataResponse{.key = DataKey::UnlockVehicle,
                                                               .fields = {.objects = ValueMap{{"unitId", Json::Array({6})}}}}
                                                      .ToParameters());
    EXPECT_EQ(Soldier(6).Status(), Status::Locked);

    // The presets are compared whole, as JSON, so that a partly made installation would show as
    // well.
    const Json presets = Player().Presets().ToJSON();
    Send(Message::InstallCoUnit, {10001});
    ExpectRefusal();
    EXPECT_EQ(Player().Presets().ToJSON(), presets);
}

TEST_F(Stores, UpgradeTheRequestedSoldierAndOfferABoostForASecondModule) {
    // Soldier 1 is still the selected one here, which proves that the upgrade follows the id in
    // the message and not the selection.
    Upgrade(2, ModuleType::Damage);
    EXPECT_EQ(Soldier(2).WaitingModuleType(), ModuleType::Damage);
    EXPECT_EQ(Soldier(1).WaitingModuleType(), ModuleType::None);
    EXPECT_LT(Silver(), 5000);

    Send(Message::UnitHangarSelected, {2});
    // Damage is still waiting, so asking for a second module leads to the ModuleBoost box.
    // Accepting it finishes Damage for gold, and Health is not started: no module waits
    // afterwards.
    Upgrade(2, ModuleType::Health);
    Answer(MessageBoxType::ModuleBoost);
    EXPECT_EQ(Soldier(2).WaitingModuleType(), ModuleType::None);
    // Soldier 1 was never upgraded and serves as the starting level, so the boost must have added
    // exactly one level.
    EXPECT_EQ(Soldier(2).Modules()[ModuleType::Damage].CurrentLevel().Whole(),
              Soldier(1).Modules()[ModuleType::Damage].CurrentLevel().Whole() + 1);
    EXPECT_LT(Gold(), 50);
}

TEST_F(Stores, BuyInstallAndSellWeapons) {
    // The pistol is for the fourth rank.
    const int me = Player().ID();
    // The experience is written to the profile that the server holds, from inside a call run on
    // its router, and not to the client's copy.
    Game().EmbeddedServer()->Requests().Run("", "",
                                            [&](Backend::Call& call) { call.FindPlayer(me)->profile["Experience"] = 1500; });
    BuyForMoney("silver_medium");
    Send(Message::BuyCoUnit, Pack(BuyCoUnitMessage{.coUnitId = 11001, .isBuy = true}));
    ICoUnit& pistol = *Catalogue().GetCoUnitByID(11001);
    ASSERT_EQ(pistol.Status(), Status::Bought);
    // A bought pistol comes with rounds: its first kind of ammunition is above zero without a
    // separate purchase.
    EXPECT_GT(pistol.GetConsumableCount(pistol.MaxConsumablesCapacities().begin()->first).Whole(), 0);

    Send(Message::InstallCoUnit, {11001});
    EXPECT_TRUE(Soldier(1).InstalledCoUnits().Has(11001));

    // With isBuy left out, the same message about a bought weapon asks to sell it, and the
    // CoUnitSell answer completes the sale.
    Send(Message::BuyCoUnit, Pack(BuyCoUnitMessage{.coUnitId = 11001}));
    Answer(MessageBoxType::CoUnitSell);
    EXPECT_NE(pistol.Status(), Status::Bought);
    // The pistol was installed when it was sold. Weapon 11000 is on the soldier afterwards, so the
    // sale does not leave him without one.
    EXPECT_TRUE(Soldier(1).InstalledCoUnits().Has(11000));
}

TEST_F(Stores, TradeConsumablesAndBuyASlot) {
    const auto kits = [&] { return Soldier(1).InstalledConsumables().GetByID(51)->Amount().Whole(); };
    // A count of -1 sells one kit: two are left, and the silver rises above the 5000 of the start.
    Send(Message::BuyConsumable,
         BuyConsumableMessage{.unitId = 1, .consumableId = 51, .slotId = 22, .count = -1, .kind = EntityType::Support}
             .ToParameters());
    EXPECT_EQ(kits(), 2);
    const auto silver = Silver();
    EXPECT_GT(silver, 5000);
    // The line names slot 8, while the sale above used 22, yet the new kit joins those already
    // carried: 2 + 1 = 3.
    Send(Message::StoreAction,
         Pack(StoreActionMessage{
             .action = StoreActionType::Buy,
             .itemType = StoreItemType::Consumable,
             .id = 1,
             .lines = std::vector{ConsumableLine{.consumableId = 51, .slotId = 8, .count = 1}.ToParameters()}}));
    EXPECT_EQ(kits(), 3);
    EXPECT_LT(Silver(), silver);

    // An accepted BuySlot answer is enough to buy the slot. It costs 40 gold, which takes the
    // balance from 50 to 10.
    Answer(MessageBoxType::BuySlot);
    EXPECT_EQ(Player().HangarSlots(), 4);
    EXPECT_EQ(Gold(), 10);
}

TEST_F(Stores, ASingleActionAsksForTheSlotItNamesAndAListForASlotOfTheItemsKind) {
    // The perk 170 offered while a provision slot is chosen: the server refuses the slot, and nothing is paid or fitted.
    constexpr int kPerk = 170;
    constexpr int kProvisionSlot = 11;
    const auto silver = Silver();
    Send(Message::BuyConsumable,
         BuyConsumableMessage{.unitId = 1, .consumableId = kPerk, .slotId = kProvisionSlot, .count = 0, .kind = EntityType::Perk}
             .ToParameters());
    EXPECT_TRUE(log.TakeErrors("CANT_INSTALL_CONSUMABLE"));
    EXPECT_TRUE(log.TakeErrors("The server refused BuyConsumable"));
    EXPECT_EQ(Soldier(1).InstalledConsumables().GetByID(kPerk), nullptr);
    EXPECT_EQ(Silver(), silver);

    // The same perk and the same slot number, now sent as a list line. The number is not followed
    // here: the perk lands in the first slot of its own kind and is paid for with 1200 silver.
    Send(Message::StoreAction,
         Pack(StoreActionMessage{
             .action = StoreActionType::Buy,
             .itemType = StoreItemType::Consumable,
             .id = 1,
             .lines = std::vector{ConsumableLine{.consumableId = kPerk, .slotId = kProvisionSlot, .count = 1}.ToParameters()}}));
    const auto perk = Soldier(1).InstalledConsumables().GetByID(kPerk);
    ASSERT_NE(perk, nullptr);
    EXPECT_EQ(perk->SlotID(), Catalogue().GetSlotByType(EntityType::Perk, 0));
    EXPECT_EQ(Silver(), silver - 1200);
}

TEST_F(Stores, AUnitOnSaleIsListedUntilItsOfferClosesOnce) {
    // The offer ends three seconds from the corrected time, so the ten seconds run below go well
    // past its end.
    const int end = ToInt(IGameData::CorrectedCurrentTimeStamp()) + 3;
    IGameData::Options().vehicleOffersList =
        Json::Array({Json::Object({{"id", 3}, {"discountExp", 25}, {"endTime", end}, {"fullScreen", true}})});
    // The offer list was replaced under a running game. The soldier is initialised again and the
    // bank is told of a profile update before the sale is looked for.
    Soldier(3).Init();
    Get<IBank>().Reaction(Message::ProfileUpdated, {});
    ASSERT_EQ(Get<IBank>().SaleItems().size(), 1u);
    EXPECT_EQ(Get<IBank>().SaleItems().at(0)->StringID(), "3");

    Get<IOffersController>().AddSubscriber(bus);
    RunSeconds(10);
    // Exactly one message in ten seconds shows that closing is not repeated on later updates, once
    // the offer is over.
    EXPECT_EQ(Take(Message::OfferClosed).size(), 1u);
    EXPECT_TRUE(Get<IBank>().SaleItems().empty());
}

TEST_F(Stores, UnseenKitsOpenFirst) {
    IGameData::Options().isSpecialOffersEnabled = true;
    IGameData::Options().maxOffersToShow = 1;
    // The bus takes the place of the interface as listener, so the test reads each layout request
    // itself.
    Get<IOffersController>().RemoveSubscriber(Get<IUI>());
    Get<IOffersController>().AddSubscriber(bus);
    Change(R"({"SpecialOffers": [{"endTime": 2000000000, "show": true, "innap": {"id": "a", "type": "kit"}},
                                 {"endTime": 2000000000, "show": true, "innap": {"id": "b", "type": "kit"}}]})");
    // Both kits start unseen, so the first two checks open a and then b. By the third check
    // neither is unseen, and the turn goes back to a.
    for (const char* expected : {"a", "b", "a"}) {
        Take(Message::LayoutRequest);
        Get<IOffersController>().CheckShowOffers(Get<IBank>().SaleItems());
        EXPECT_EQ(SetupOf<WndKitSetup>(Take(Message::LayoutRequest).at(0)).kit->StringID(), expected);
    }
}

TEST_F(Stores, BuyAnAttachmentAndPutItOnAndOff) {
    BuyForMoney("silver_medium");
    // The attachment is picked from the modules that the weapon itself lists, so it is sure to
    // belong to it.
    const int id = Catalogue().GetCoUnitByID(10000)->AvailableModulesId().at(0);
    Send(Message::BuyConsumable, BuyConsumableMessage{.unitId = 10000,
                                                      .consumableId = id,
                                                      .slotId = Catalogue().GetConsumableByID(id)->SlotID(),
                                                      .count = 1,
                                                      .kind = EntityType::WeaponModule}
                                     .ToParameters());
    // InstallWeaponModule is a toggle: the same message puts the attachment on the first time and
    // takes it off the second. The preset lookup gives null once it is off.
    for (const bool isOn : {true, false}) {
        Send(Message::InstallWeaponModule, InstallWeaponModuleMessage{.moduleId = id, .coUnitId = 10000}.ToParameters());
        EXPECT_EQ(Player().Presets().GetCurrentPreset(1, 10000, id) != nullptr, isOn);
    }
}

TEST_F(Stores, TheBankCreditsOnlyAConfirmedPurchaseAndSellsVipForGold) {
    BuyForMoney("gold_small", false);
    EXPECT_EQ(Gold(), 50);
    BuyForMoney("gold_small");
    EXPECT_EQ(Gold(), 150);
    // This product is paid in gold and needs no confirmation: 50 + 100 = 150 after the accepted
    // purchase, then 150 - 25 = 125.
    Send(Message::BankBuyProductId, {"vip_day"});
    EXPECT_EQ(Gold(), 125);
    EXPECT_TRUE(Player().IsVip());
    // The last LockUI message must carry false, which shows that the lock is released after the
    // purchases.
    EXPECT_FALSE(Take(Message::LockUI).back().Get<bool>());
}

TEST_F(Stores, AnOrderInTheWorkshopIsPaidOnceAndWaitedFor) {
    const Parameters order =
        Pack(ProductionOrder{.kind = GlobalMapTypeProduct::buyingConsumable, .productionId = 2, .key = DataKey::BuyingConsumGet});
    Send(Message::GlobalProductionSendData, order);
    const auto card = Take(Message::ExchangeConsumable).at(0).Get<std::shared_ptr<UiProduction>>();
    EXPECT_EQ(card->State(), GlobalMapProductionState::Waiting);
    EXPECT_EQ(card->GetFillAmountButton(), 0);

    // The production is already waiting, so the server refuses the same order. The silver at the
    // end is 5000 - 200 = 4800; a second payment would have left 4600.
    Send(Message::GlobalProductionSendData, order);
    ExpectRefusal();
    EXPECT_EQ(Take(Message::MessageBox).back().Get<std::string>(1), "UI_MB_ItemProduction_ALREADY_PURCHASED");
    EXPECT_EQ(Silver(), 4800);
}

TEST_F(Stores, AWorkshopAnswerTellsOfTheProductionAskedForLast) {
    // Two orders before either answer: each answer is read for the second production, which the first to come may not list
    // yet, and then says so.
    for (const auto& order :
         {ProductionOrder{.kind = GlobalMapTypeProduct::buyingAmmunition, .productionId = 1, .key = DataKey::BuyingAmmunitionGet},
          ProductionOrder{.kind = GlobalMapTypeProduct::buyingConsumable, .productionId = 2, .key = DataKey::BuyingConsumGet}})
        Get<IUI>().Event(Message::GlobalProductionSendData, Pack(order));
    // The orders above do not go through Send, because its half second would let the first answer
    // arrive before the second order was made.
    RunSeconds(0.5f);
    // The result is left unchecked on purpose: the line appears only if the first answer does not
    // yet list the second production.
    log.TakeErrors("данные не найдены");
    // Even the answer to the ammunition order is told as a consumable card, since production 2 was
    // asked for last.
    EXPECT_THAT(Take(Message::ExchangeAmmunition), testing::IsEmpty());
    const auto cards = Take(Message::ExchangeConsumable);
    ASSERT_FALSE(cards.empty());
    for (const Parameters& card : cards) EXPECT_EQ(Unpack<ProductionRenewal>(card).id, 2);

    // Goods that were taken are offered again, even where the answer still lists them.
    const auto taken = Parsed(R"({"status": 1, "profileChanges": {"IndividualProductions": [{"id": 2, "type": "buyingConsumable",
                                  "timeToReceive": 1}]}})");
    // The answer is handed straight to the controller. It still lists production 2, but its key
    // says that the goods were taken, so the card must go to Buy and not back to Waiting.
    Get<IndividualProductionController>().Reaction(
        Message::DataResponse,
        DataResponse{.key = DataKey::BuyingConsumApply, .success = true, .answer = Box(JsonPrefs(taken))}.ToParameters());
    const auto offered = Take(Message::ExchangeConsumable);
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(Unpack<ProductionRenewal>(offered[0]).production->State(), GlobalMapProductionState::Buy);
    EXPECT_EQ(Unpack<MessageBoxMessage>(Take(Message::MessageBox).back()).text, "UI_MB_IndividProduct_Deal");
}

TEST(DiscountOffers, RaiseThePacksContentAndTheVipDays) {
    PurchasableItem item;
    const BankOffers pack(Parsed(R"({"price": {"currency": "Gold", "value": 1500}})"));
    // The item has no currency content yet, so there is no base to measure a gain against, and the
    // ribbon stays at zero.
    pack.ApplyTo(item);
    EXPECT_EQ(item.ribbonContent.Amount(), 0);
    item.currencyContent = {CurrencyType::Gold, 1000};
    pack.ApplyTo(item);
    // The ribbon holds the gain as a share of the old content, not as an amount: 1500 / 1000 - 1 =
    // 0.5.
    EXPECT_EQ(item.ribbonContent, CurrencyValue(CurrencyType::Gold, Decimal(0.5)));

    item.vipSeconds = 25 * 3600;
    VipOffer(Parsed(R"({"durationDiff": 3})")).ApplyTo(item);
    // 25 hours hold one full day, and 1 + 3 = 4. The odd hour is dropped; rounding up would give
    // 5.
    EXPECT_EQ(item.discountFullDays, 4);
}

}  // namespace
}  // namespace Orv
