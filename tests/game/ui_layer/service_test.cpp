#include "engine/canvas/sprite.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/contracts/economy/i_ui_bank_item.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/server_link/http/data_key.h"
#include "game/server_link/http/local_data_answer.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/events/bottom_item_clicked_event.h"
#include "game/ui_layer/service/bkgue_hangar_data.h"
#include "game/ui_layer/service/screen_crossings.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/tools/screen_tools.h"
#include "support/screens_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

using UIService = ScreensTest;

TEST_F(UIService, BridgesBothWaysWithoutAnEcho) {
    IUI& ui = Get<IUI>();
    ui.Reaction(Message::CeaseUI, {1, nullptr, 2});
    EXPECT_EQ(heard.events[KelEvent::CeaseUI].at(0).GetList<int>(), (std::vector{1, 2}));
    EXPECT_FALSE(heard.messages.contains(Message::CeaseUI));
    KelGUI::Event(KelEvent::CeaseUI, {3});
    EXPECT_EQ(heard.messages[Message::CeaseUI].at(0).Get<int>(), 3);

    const SettingChange button{.tab = SettingsTabs::Main, .setting = GameSettingsParameter::None};
    KelGUI::Event(KelEvent::SettingsChanged, KelParams(button.ToParameters().Values()));
    EXPECT_TRUE(heard.messages.contains(Message::UISettingChange));
    EXPECT_FALSE(heard.messages.contains(Message::SettingsChanged));
}

// Each listed message crosses, and the screens read its values as its record packed them. A unit made in battle crosses only
// when it is the player's own, which this hangar has none of.
TEST_F(UIService, HandsTheScreensEachListedMessageWithTheValuesOfItsRecord) {
    IUI& ui = Get<IUI>();
    const auto cross = [&]<class Crossing>(Crossing) {
        if (Crossing::kKind == Message::UnitBattleCreated) return;
        const Parameters sent = Pack(typename Crossing::Carried{});
        heard.events.clear();
        ui.Reaction(Crossing::kKind, sent);
        const bool arrived = std::ranges::any_of(heard.events, [&](const auto& each) {
            return std::ranges::any_of(each.second, [&](const KelParams& param) { return param.GetParam() == sent.Values(); });
        });
        EXPECT_TRUE(arrived) << EnumName(Crossing::kKind);
    };
    std::apply([&](auto... crossing) { (cross(crossing), ...); }, ScreenCrossings{});
    EXPECT_TRUE(log.TakeErrors("ID -1")) << "the battle's unit that no unit -1 of the catalogue stands for";
}

TEST_F(UIService, KeepsInputAndServerTrafficOffTheScreens) {
    IUI& ui = Get<IUI>();
    ui.Reaction(Message::Button, {ButtonKey::Esc});
    ui.Reaction(Message::DataResponse, {DataKey::Crew});
    ui.Reaction(Message::DataResponse, Pack(LocalDataAnswer{.type = DataType::Internal, .key = DataKey::Crew}));
    EXPECT_TRUE(heard.events.empty());
    ui.Reaction(Message::DataResponse, Pack(LocalDataAnswer{.key = DataKey::Crew}));
    EXPECT_EQ(heard.events[KelEvent::DataResponse].size(), 1U);
}

TEST_F(UIService, FollowsTheSelectedUnitSlotAndItem) {
    IUI& ui = Get<IUI>();
    IMainData& catalogue = Get<IMainData>();
    const int second = catalogue.State().installedUnitsOrder.at(1);
    KelGUI::Event(KelEvent::UnitHangarSelected, {second});
    EXPECT_EQ(ui.CurrentUnit()->ID(), second);
    EXPECT_EQ(ui.CurrentSet(), 1);
    EXPECT_EQ(ui.LastSelectedOwnedWeapon(), ui.GetCurrentMainCoUnit());

    KelGUI::Event(KelEvent::EquipmentSlotSelected, {catalogue.GetCoUnitSlotByEntityType(EntityType::WeaponMain)});
    IUIEntity& weapon = *ui.Weapons().back();
    KelGUI::Event(KelEvent::BottomItemClicked, PackEvent(BottomItemClickedEvent{.item = &weapon}));
    EXPECT_EQ(ui.CurrentEntity(), &weapon);
    EXPECT_EQ(ui.Data()->CurrentWeapon(), &weapon);
    EXPECT_EQ(heard.events[KelEvent::EntitySelected].at(0).Int(), weapon.ID());
    KelGUI::Event(KelEvent::EquipmentSlotSelected, {catalogue.GetCoUnitSlotByEntityType(EntityType::WeaponMelee)});
    EXPECT_EQ(ui.CurrentEntity(), nullptr);

    KelGUI::Event(KelEvent::ToHangar, KelParams().AddByID("FromModel", true));
    KelGUI::Event(KelEvent::BottomItemClicked, PackEvent(BottomItemClickedEvent{.item = &weapon}));
    EXPECT_EQ(ui.CurrentEntity(), nullptr) << "nothing is selected on the way back from a battle";
}

TEST_F(UIService, OnlyItsOwnStoreTakesTheSelectionAway) {
    IUI& ui = Get<IUI>();
    SceneObject& old = ui.Data()->Owner();
    SceneObject& next = Instantiate("UI/MapData");
    ui.SetData(next.GetComponent<BKGUEHangarData>(), false);
    old.Destroy();
    RunFrames(1);
    EXPECT_TRUE(ui.DataExists());
    next.Destroy();
    RunFrames(1);
    EXPECT_FALSE(ui.DataExists());

    EXPECT_NO_THROW(KelGUI::Event(KelEvent::BottomItemClicked, PackEvent(BottomItemClickedEvent{.item = ui.Weapons().back()})));
    EXPECT_NO_THROW(KelGUI::Event(KelEvent::AddIndicator, PackEvent(IndicatorEvent{.windows = {KelWindow::BattleMiniMap}})));
    EXPECT_EQ(ui.CurrentWeapon(), nullptr);
    EXPECT_EQ(ui.CurrentUnit(), ui.OwnedUnits().front());
}

TEST_F(UIService, ShowsEachFullScreenSaleAndKnowsTheFirstToEnd) {
    struct Sale final : IUIFullScreenSale {
        explicit Sale(int left) : seconds(left) {}
        int Time() const override { return seconds; }
        int seconds;
    };
    Get<IUI>().Reaction(Message::FullScreenSale, {FullScreenSales{std::make_shared<Sale>(50), std::make_shared<Sale>(20)}});
    EXPECT_EQ(heard.events[KelEvent::LayoutRequest].size(), 2U);
    EXPECT_EQ(Get<IUI>().SaleMinTime(), 20);
}

using UITools = ScreensTest;

TEST_F(UITools, AMapsPackTakesOnlyItsOwnSpritesAway) {
    std::filesystem::create_directories(overlay / "resources/Entities/UI");
    WriteWholeFile(overlay / "resources/Entities/UI/Rival.json",
                   R"({"named": {"Icon_Gold": "UI/Icons/Star", "Own": "UI/Icons/Star"}})");
    const SharedSprite gold = BKGUETools::GetPriceIcon(CurrencyType::Gold);
    Manager().GetComponent<ScreenTools>()->FillSpritesDict("Rival", true);
    EXPECT_TRUE(log.TakeErrors("SPRITE DUPLICATE Icon_Gold"));
    EXPECT_TRUE(BKGUETools::HasSprite("Own"));

    LoadMap("Depot");
    EXPECT_EQ(BKGUETools::GetPriceIcon(CurrencyType::Gold), gold);
    EXPECT_EQ(BKGUETools::LoadSprite("Own"), BKGUETools::LoadSprite("Missing"));
    EXPECT_EQ(BKGUETools::LoadSprite("Own", false), BKGUETools::EmptySprite());
}

TEST_F(UITools, WritePricesAndDates) {
    CurrencyValue price(CurrencyType::Gold, 12345);
    EXPECT_EQ(BKGUETools::GetPriceValue(price), "12 345");
    price.SetStringCurrency("EUR");
    EXPECT_EQ(BKGUETools::GetPriceValue(price), "12 345 EUR");
    EXPECT_EQ(BKGUETools::CurrencyFormat(1550, true), "1.5k");
    EXPECT_EQ(BKGUETools::CurrencyFormat(-100, true), "-100");
    EXPECT_EQ(BKGUETools::UnixToDate(32 * 86400), "02/02/70");
}

}  // namespace
}  // namespace Testing
