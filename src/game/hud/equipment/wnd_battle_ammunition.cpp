/*
 * Shows the ammunition slots of the own unit and remembers the chosen one. The unit is picked up
 * at start or from the event of its creation; both lead to one method that drops the old
 * subscriptions, takes new ones and builds the slot group afresh. A used consumable sets the slots
 * up again from the battle unit. Clicks and slot keys store the choice, and a click is also passed
 * to the pages as a button press.
 */
#include "game/hud/equipment/wnd_battle_ammunition.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/hud/equipment/active_ammo_slot.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr float kCompactPanelX = -60;
constexpr float kPanelX = 100;
constexpr float kGroupY = 32;

}  // namespace

void WndBattleAmmunition::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panel", m_panel);
    fields.Optional("panelPos", m_panelPos);
    fields.Optional("slotsTotalAreaWidth", m_slotsTotalAreaWidth);
}

void WndBattleAmmunition::Inject(Container& services) {
    HudController::Inject(services);
    services.Fill(m_store);
}

void WndBattleAmmunition::Init() {
    PlacePanel();
    if (IUnitBehaviour* unit = m_battleController->GetUnitByPlayerID(MyPlayerID())) Initialize(*unit);
}

void WndBattleAmmunition::PlacePanel() const {
    if (!m_input->IsMobile()) return;
    // The x position depends on the form of the consumables panel, -60 for compact and 100
    // otherwise; y stays as it was.
    m_panel->SetAnchoredPosition({m_options->CompactConsumables() ? kCompactPanelX : kPanelX, m_panel->AnchoredPosition().y});
    m_panel->SetAnchors(m_panelPos, m_panelPos);
}

void WndBattleAmmunition::Initialize(IUnitBehaviour& unit) {
    // Must come before the two pointers change, or the former units would keep this window as a
    // subscriber.
    Unsubscribe();
    m_currentBattleUnit = unit;
    m_currentHangarUnit = ui->CurrentUnit();
    if (m_currentHangarUnit) m_currentHangarUnit->AddSubscriber(*this);
    unit.AddSubscriber(*this);
    Refresh();
}

void WndBattleAmmunition::Unsubscribe() {
    if (m_currentHangarUnit) m_currentHangarUnit->RemoveSubscriber(*this);
    if (m_currentBattleUnit) m_currentBattleUnit->RemoveSubscriber(*this);
}

void WndBattleAmmunition::Refresh() {
    KillChildren(KelItem::EquipGroup);
    KelController& group = AddChild(KelItem::EquipGroup, m_panel->Owner());
    const int halfWidth = m_slotsTotalAreaWidth / 2;
    // Half the slots' total width to the left: a width of 700 gives an x of -350.
    group.SetPositionSimple({-halfWidth, kGroupY});
    group.View().index = 0;
    group.View().isRadioGroup = true;
    group.SetWidget("Background", Vec2(0));
}

void WndBattleAmmunition::UpdateUI() const {
    for (const auto& item : FilterChildren(KelItem::EquipmentBattle)) {
        // A slot without an entity is set up too, with null.
        item->Setup(KelParams::New(GetForSlot(m_mainData->GetSlotIDByIndexInGroup(EntityType::Ammunition, item->View().index))));
    }
}

IUIEntity* WndBattleAmmunition::GetForSlot(int slotID) const {
    if (IUnitBehaviour* unit = OwnUnit()) return unit->InstalledBattleConsumables().GetBySlot(slotID).get();
    Log::Error("[WndBattleAmmunition] Unit == NULL");
    return nullptr;
}

void WndBattleAmmunition::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::EquipmentBattle) return;
    // An empty slot isn't stored as the choice, but the button press below goes out all the same.
    RememberActiveSlot(*m_store, e.Index(), GetForSlot(e.Index()));
    m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = e.Index() == 0 ? ButtonKey::Slot_1 : ButtonKey::Slot_2,
                                                             .mode = ButtonMode::Down}));
}

void WndBattleAmmunition::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::UnitBattleCreated) {
        if (IUnitBehaviour* unit = OwnUnitIn(UnpackEvent<UnitBattleCreatedMessage>(param).unit)) Initialize(*unit);
    }
    if (e == KelEvent::SettingsChanged) PlacePanel();
    // Other events carry other parameters, so they must leave before the key message is unpacked.
    if (e != KelEvent::Input) return;
    const ButtonKey key = UnpackEvent<ScreenKeyMessage>(param).key;
    if (key == ButtonKey::Slot_1) RememberActiveSlot(*m_store, 0, GetForSlot(0));
    if (key == ButtonKey::Slot_2) RememberActiveSlot(*m_store, 1, GetForSlot(1));
}

void WndBattleAmmunition::Reaction(Message message, const Parameters& parameters) {
    // The message test comes first, as it decides whether the parameters may be unpacked; the end
    // of another unit changes nothing.
    if (message == Message::UnitBattleDestroyed && m_currentBattleUnit == Unpack<UnitBattleDestroyedMessage>(parameters).unit)
        Unsubscribe();
    if (IsConsumableUsedByPlayer(message, parameters)) UpdateUI();
}

}  // namespace Orv
