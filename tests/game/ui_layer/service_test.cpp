/*
 * Drives the UI service from both sides and watches the other. Game messages go in through
 * Reaction and must show up in heard as screen events; screen events go in through KelGUI::Event
 * and must show up as messages or as a changed selection. The pairing is checked by walking the
 * rows of ScreenCrossings, so a new row is covered without a new test. The last tests turn to the
 * sprite and text helpers.
 */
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
#include "game/ui_layer/service/bkgue_converter.h"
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
    // The null between the numbers is skipped when the list is read as ints, so {1, nullptr, 2}
    // arrives as {1, 2}.
    ui.Reaction(Message::CeaseUI, {1, nullptr, 2});
    EXPECT_EQ(heard.events[KelEvent::CeaseUI].at(0).GetList<int>(), (std::vector{1, 2}));
    // An event raised by the bridge must not be bridged back, or the two buses would feed each
    // other without end.
    EXPECT_FALSE(heard.messages.contains(Message::CeaseUI));
    KelGUI::Event(KelEvent::CeaseUI, {3});
    EXPECT_EQ(heard.messages[Message::CeaseUI].at(0).Get<int>(), 3);

    const SettingChange button{.tab = SettingsTabs::Main, .setting = GameSettingsParameter::None};
    KelGUI::Event(KelEvent::SettingsChanged, KelParams(button.ToParameters().Values()));
    EXPECT_TRUE(heard.messages.contains(Message::UISettingChange));
    EXPECT_FALSE(heard.messages.contains(Message::SettingsChanged));
}

template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

// Sets a field that holds a value apart from its default, so that a value that is lost or moved on the way shows. Objects
// and boxed records keep their defaults.
template <class Field>
void SetApart(Field& field) {
    // Asks for has_value as well as value_type, since vectors and strings also have a value_type
    // and must fall through to their own branches below.
    if constexpr (requires {
                      typename Field::value_type;
                      field.has_value();
                  }) {
        typename Field::value_type inner{};
        SetApart(inner);
        field = std::move(inner);
    } else if constexpr (std::is_same_v<Field, bool>) {
        field = true;
    } else if constexpr (std::is_enum_v<Field>) {
        field = EnumValues<Field>().back();
    } else if constexpr (std::is_integral_v<Field>) {
        field = 7;
    } else if constexpr (std::is_floating_point_v<Field>) {
        field = 2.5;
    } else if constexpr (std::is_same_v<Field, std::string>) {
        field = "crossing";
    } else if constexpr (kIsVector<Field>) {
        SetApart(field.emplace_back());
    }
}

template <class Record>
Record SetApart() {
    Record record{};
    std::apply([](auto&... field) { (SetApart(field), ...); }, message_fields::Tie(record));
    return record;
}

// Every row pairs its message with its UI event, a UI event goes back as the first message that names it, and a message that
// no row names does not cross.
TEST(ScreenCrossing, PairsEachListedMessageWithItsEventAndNoOther) {
    const BKGUEConverter converter;
    OrderedMap<KelEvent, Message> first;
    const auto row = [&]<class Row>(Row) {
        EXPECT_EQ(converter.ToEvent(Row::kKind), Row::kEvent) << EnumName(Row::kKind);
        // TryAdd keeps the entry that is already there, so of several rows with the same event the
        // first one wins.
        first.TryAdd(Row::kEvent, Row::kKind);
    };
    std::apply([&](auto... each) { (row(each), ...); }, ScreenCrossings{});
    for (const auto& [e, message] : first) EXPECT_EQ(converter.ToMessage(e), message) << EnumName(e);

    // These are written out by hand because the loop above takes its expectations from the table
    // and would follow a reordering of its rows. Here the choice among messages that share an
    // event is fixed.
    const std::pair<KelEvent, Message> renamed[] = {{KelEvent::SettingsChanged, Message::UISettingChange},
                                                    {KelEvent::LevelLoaded, Message::LoadMapComplete},
                                                    {KelEvent::RemoveUnitIndicator, Message::RemoveIndicator},
                                                    {KelEvent::ProfileInited, Message::ProfileUpdated}};
    for (const auto& [e, message] : renamed) EXPECT_EQ(converter.ToMessage(e), message) << EnumName(e);
    EXPECT_EQ(converter.ToEvent(Message::SettingsChanged), KelEvent::SettingsChanged);
    for (const Message unlisted : {Message::MoveStateChange, Message::StatisticUpdate, Message::Say})
        EXPECT_EQ(converter.ToEvent(unlisted), KelEvent::None) << EnumName(unlisted);
}

// Each listed message reaches the screens as its row's event with the values that its record packed, every field set
// apart; a row without a record carries a bag of the screens' own data. A unit made in battle crosses only when it is the
// player's own, which this hangar has none of, and the input stream never crosses.
TEST_F(UIService, HandsTheScreensEachListedMessageWithTheValuesOfItsRecord) {
    IUI& ui = Get<IUI>();
    const auto cross = [&]<class Crossing>(Crossing) {
        if (Crossing::kKind == Message::UnitBattleCreated || Crossing::kKind == Message::Button) return;
        using Record = typename Crossing::Carried;
        // Both arms are compiled for each row, since this is a plain conditional and not an if
        // constexpr. NoRecord therefore has to be a type that SetApart and Pack accept too.
        const Parameters sent =
            std::is_same_v<Record, NoRecord> ? Parameters{DataType::UI, DataKey::Crew, "crossing"} : Pack(SetApart<Record>());
        // Cleared for each row, as rows may share an event and an earlier one could otherwise
        // satisfy the check.
        heard.events.clear();
        ui.Reaction(Crossing::kKind, sent);
        const auto& arrived = heard.events[Crossing::kEvent];
        EXPECT_TRUE(std::ranges::any_of(arrived, [&](const KelParams& param) { return param.GetParam() == sent.Values(); }))
            << EnumName(Crossing::kKind) << " as " << EnumName(Crossing::kEvent);
    };
    std::apply([&](auto... crossing) { (cross(crossing), ...); }, ScreenCrossings{});
    EXPECT_TRUE(log.TakeErrors("ID 7")) << "the battle's unit that no unit 7 of the catalogue stands for";
}

TEST_F(UIService, KeepsInputAndServerTrafficOffTheScreens) {
    IUI& ui = Get<IUI>();
    ui.Reaction(Message::Button, {ButtonKey::Esc});
    ui.Reaction(Message::DataResponse, {DataKey::Crew});
    // Internal data stays inside, while the same answer with the default type does cross below.
    // The check for emptiness has to come before that last one.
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
    // The picked weapon belongs to the main slot, so going to the melee slot leaves nothing
    // selected.
    KelGUI::Event(KelEvent::EquipmentSlotSelected, {catalogue.GetCoUnitSlotByEntityType(EntityType::WeaponMelee)});
    EXPECT_EQ(ui.CurrentEntity(), nullptr);

    KelGUI::Event(KelEvent::ToHangar, KelParams().AddByID("FromModel", true));
    // The same click that selected the weapon above now has no effect, because ToHangar was sent
    // with FromModel.
    KelGUI::Event(KelEvent::BottomItemClicked, PackEvent(BottomItemClickedEvent{.item = &weapon}));
    EXPECT_EQ(ui.CurrentEntity(), nullptr) << "nothing is selected on the way back from a battle";
}

TEST_F(UIService, OnlyItsOwnStoreTakesTheSelectionAway) {
    IUI& ui = Get<IUI>();
    // Taken before SetData, since Data() gives the new store afterwards.
    SceneObject& old = ui.Data()->Owner();
    SceneObject& next = Instantiate("UI/MapData");
    ui.SetData(next.GetComponent<BKGUEHangarData>(), false);
    // The old store goes away after it was replaced, and its end must not clear the reference to
    // the new one. The frame lets the destruction run its course before the check.
    old.Destroy();
    RunFrames(1);
    EXPECT_TRUE(ui.DataExists());
    next.Destroy();
    RunFrames(1);
    EXPECT_FALSE(ui.DataExists());

    // With no store, clicks and indicators must pass without throwing. The current weapon is then
    // null, but the current unit falls back to the first one owned.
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
    // The longer sale comes first, so 20 shows that the smallest time is looked for and not the
    // first in the list.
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
    // The clash over Icon_Gold is logged and the earlier sprite stays. Loading the next map then
    // takes Own away but must leave Icon_Gold, which the pack named without supplying it.
    Manager().GetComponent<ScreenTools>()->FillSpritesDict("Rival", true);
    EXPECT_TRUE(log.TakeErrors("SPRITE DUPLICATE Icon_Gold"));
    EXPECT_TRUE(BKGUETools::HasSprite("Own"));

    LoadMap("Depot");
    EXPECT_EQ(BKGUETools::GetPriceIcon(CurrencyType::Gold), gold);
    // An unknown name gives a common placeholder sprite, so equality with Missing shows that Own
    // is gone. With false as the second argument the empty sprite comes back instead.
    EXPECT_EQ(BKGUETools::LoadSprite("Own"), BKGUETools::LoadSprite("Missing"));
    EXPECT_EQ(BKGUETools::LoadSprite("Own", false), BKGUETools::EmptySprite());
}

TEST_F(UITools, WritePricesAndDates) {
    CurrencyValue price(CurrencyType::Gold, 12345);
    EXPECT_EQ(BKGUETools::GetPriceValue(price), "12 345");
    price.SetStringCurrency("EUR");
    EXPECT_EQ(BKGUETools::GetPriceValue(price), "12 345 EUR");
    // 1550 is 1.55 thousand and is shown as 1.5k, not 1.6k, while -100 is small enough to stay
    // written out.
    EXPECT_EQ(BKGUETools::CurrencyFormat(1550, true), "1.5k");
    EXPECT_EQ(BKGUETools::CurrencyFormat(-100, true), "-100");
    // Day 0 is 1 January 1970, so 31 days lead to 1 February and 32 to 2 February.
    EXPECT_EQ(BKGUETools::UnixToDate(32 * 86400), "02/02/70");
}

}  // namespace
}  // namespace Testing
