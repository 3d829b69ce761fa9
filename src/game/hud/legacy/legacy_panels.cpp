/*
 * Builds battle panels out of row templates and keeps them current from events and timers. Class
 * icons are created as units are added and greyed when a destruction event arrives. The settings
 * window starts hidden, toggles on a message and polls the current unit in a coroutine, while chat
 * buttons are relayed to the chat as Say messages. Rows are loaded by a path made of the items
 * folder and the name of their kind, so template names and the enum have to match. The icon list
 * and the windows subscribe on the first frame and unsubscribe when destroyed.
 */
#include "game/hud/legacy/legacy_panels.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/message_fields.h"
#include "game/social/chat/chat_controller.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_layer/widgets/instantiator.h"

namespace Orv::UI {
namespace {

constexpr std::string_view kItemsFolder = "UI/Items/";
constexpr float kChatSearchPeriod = 0.1f;  ///< Seconds.

}  // namespace

void TankListPanel::OnFirstFrame() {
    KelManager::AddSubscriber(*this);
}

void TankListPanel::OnDestroyed() {
    KelManager::RemoveSubscriber(*this);
}

int TankListPanel::Count(int team) const {
    // Counts the icons still listed, greyed ones included, since a destroyed unit isn't taken off
    // the list.
    const auto* items = m_items.Find(team);
    return items ? static_cast<int>(items->size()) : 0;
}

ItemTankClass* TankListPanel::ItemOf(int playerId, int unitId) const {
    return m_itemsByPlayerUnit.ValueOr(KeyOf(playerId, unitId), nullptr).Get();
}

void TankListPanel::AddNewItem(int playerId, int team, IUnitBehaviour& unit) {
    auto& list = m_items[team];
    const int unitId = unit.Data().unitId;
    const std::string key = KeyOf(playerId, unitId);
    const int count = static_cast<int>(list.size());
    int place = 0;
    if (const auto* existing = m_itemsByPlayerUnit.Find(key)) {
        const auto at = std::ranges::find(list, *existing);
        place = static_cast<int>(at - list.begin()) + 1;
        // The handle may be empty by now, so the object is destroyed only if it is still there.
        // The map entry goes last because existing points into that map.
        if (*existing) (*existing)->DesrtoySelf();
        if (at != list.end()) list.erase(at);
        m_itemsByPlayerUnit.Erase(key);
    } else {
        // With no icons listed the place is -2, with three it is -5; the sign change below mirrors
        // this to 2 and 5 for a team other than 0.
        place = -count - 2;
    }
    if (team != 0) place = -place;
    Log::Info("{} AddNewItem - Tank: {}; Tank Class: {}; Team: {}; PlayerID: {}; unitID: {}", Owner().Name(), unit.Name(),
              unit.Class(), team, playerId, unitId);
    auto* item =
        Instantiate(std::string(kItemsFolder) + EnumName(ItemType::ItemTankClass), Owner()).GetComponent<ItemTankClass>();
    if (!item) return Log::Error("{}: the template of a class icon has no ItemTankClass", Description());
    item->Initialize(Pack(TankClassRow{.unitClass = unit.Class(), .team = team, .place = place, .isAlive = true}));
    list.emplace_back(*item);
    m_itemsByPlayerUnit.Set(key, *item);
}

void TankListPanel::KelEventHandler(KelEvent e, const KelParams& param) {
    if (e != KelEvent::UnitBattleDestroyed) return;
    const IUnitBehaviour* unit = UnpackEvent<UnitBattleDestroyedMessage>(param).unit;
    if (!unit) return;
    // A default row has isAlive false, so this only greys the icon; a unit without an icon is
    // passed over.
    if (ItemTankClass* item = ItemOf(unit->PlayerID(), unit->Data().unitId)) item->Initialize(Pack(TankClassRow{}));
}

void Window::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Optional("staticSenders", m_staticSenders);
    fields.Optional("anchoredPosition", m_anchoredPosition);
}

void Window::OnFirstFrame() {
    // Show places the window even when hiding it, so this also moves it to its configured
    // position.
    Show(false);
    // The statics are found by kind only through the registry's own static lookup.
    for (const StaticType kind : m_staticSenders) StaticContainer::Get(kind)->AddSubscriber(*this);
}

void Window::OnDestroyed() {
    // The statics are found by kind only through the registry's own static lookup.
    for (const StaticType kind : m_staticSenders) StaticContainer::Get(kind)->RemoveSubscriber(*this);
}

void Window::Show(bool show) {
    PlaceAt(m_anchoredPosition);
    Owner().SetActive(show);
}

void WindowSettingsDebugger::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Optional("timer", m_timer);
    fields.Required("root", m_root);
    fields.Required("vehicle", m_vehicle);
}

void WindowSettingsDebugger::Inject(Container& services) {
    m_battleController = services.TryGet<IBattleController>();
}

void WindowSettingsDebugger::Reaction(Message message, const Parameters&) {
    if (message != Message::ShowWindowSets) return;
    if (Owner().IsActive()) return Show(false);
    Show(true);
    m_list = Start(ListRoutine(m_timer));
}

Routine WindowSettingsDebugger::ListRoutine(float period) {
    int iteration = 0;
    while (true) {
        // Waits first, so the list fills one period after opening and the continue below can't
        // spin without a pause.
        co_await Seconds(period);
        IUnitBehaviour* unit = m_battleController ? m_battleController->CurrentUnit() : nullptr;
        if (!unit) continue;
        m_vehicle->SetIsLiteral(true);
        m_vehicle->SetContent(fmt::format("{} {}", unit->Name(), iteration));
        int index = 0;
        for (const auto& [name, value] : unit->Settings()) {
            // Each setting gets its row once, keyed by name; later rounds only rewrite its value.
            if (!m_items.Contains(name)) {
                auto* row =
                    Instantiate(std::string(kItemsFolder) + EnumName(ItemType::ItemSetting), *m_root).GetComponent<ItemSetting>();
                if (!row) co_return Log::Error("{}: the template of a settings row has no ItemSetting", Description());
                row->Initialize(Pack(SettingRow{.index = index, .setting = name, .value = *value}));
                m_items.Set(name, *row);
            }
            if (const auto& row = m_items.ValueOr(name, nullptr)) row->UpdateText(value->ToString());
            ++index;
        }
        ++iteration;
    }
}

void ChatButtonsPanel::Describe(Fields& fields) {
    fields.Required("instantiator", m_instantiator);
}

void ChatButtonsPanel::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void ChatButtonsPanel::OnFirstFrame() {
    // The buttons may exist already or come later; in the second case the Instantiated message
    // leads to the same subscription.
    if (m_instantiator->Instantiated()) {
        SubscribeToButtons();
    } else {
        m_instantiator->AddSubscriber(*this);
    }
    Start(FindChat());
}

void ChatButtonsPanel::SubscribeToButtons() {
    for (auto& sender : Owner().GetComponentsInChildren<ISender>()) {
        // The panel is a sender too and may sit among the results, so it is left out to avoid
        // subscribing to itself.
        if (sender.Get() != this) sender->AddSubscriber(*this);
    }
}

Routine ChatButtonsPanel::FindChat() {
    while (true) {
        // The chat may appear after the panel, so the search repeats every 0.1 seconds and ends
        // once the chat is subscribed.
        if (auto* chat = m_world->FindComponent<ChatController>()) co_return AddSubscriber(*chat);
        co_await Seconds(kChatSearchPeriod);
    }
}

void ChatButtonsPanel::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::Instantiated) {
        m_instantiator->RemoveSubscriber(*this);
        return SubscribeToButtons();
    }
    // The button's parameters go on unchanged, so what is said is whatever the button put in its
    // bag.
    if (message == Message::Button) Event(Message::Say, parameters);
}

}  // namespace Orv::UI
