/*
 * Fills a panel of consumable slots for the own unit, in a full and a compact form that share one
 * base class. At start the panel turns its type into slot ids and then follows the unit, whose
 * creation event brings it back to the same step. A new unit sets the slots up afresh; a used
 * consumable or a buff that notifies refreshes them without clearing. On a touch device the two
 * forms test the same option in opposite ways, so one of them stays.
 */
#include "game/hud/equipment/wnd_battle_consumables.h"

#include "engine/assets/fields.h"
#include "game/combat/buffs/debuff_message.h"
#include "game/combat/buffs/i_ui_buff.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/hud/equipment/item_consumable_battle.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr ButtonKey kConsumableSlotKeys[] = {ButtonKey::Slot_3, ButtonKey::Slot_4, ButtonKey::Slot_5};
constexpr float kCompactWidth = 360;  ///< Canvas units.
// Index in `m_items` and x position in canvas units; item 0 keeps its place.
constexpr std::pair<int, float> kCompactPlaces[] = {{1, 180}, {2, 310}};

}  // namespace

void BattleConsumablesClass::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("items", m_items);
    fields.Required("consumableSlotType", m_consumableSlotType);
}

void BattleConsumablesClass::Init() {
    BringToFront();
    EnableEvents();
    // Must run before `Follow`, which fills the slots at once: without ids every slot would be set
    // up as empty.
    FindSlots();
    Follow(OwnUnit());
}

void BattleConsumablesClass::FindSlots() {
    const auto types = IMainData::ConsumableTypes();
    // `at` throws if the view's index has no entry in the list of types.
    const auto type = std::ranges::find(types, m_consumableSlotType.at(View().index));
    const auto group = type == types.end() ? -1 : type - types.begin();
    const std::vector<int> starts = ui->ConsumablesSlotGroupStartIndex();
    for (int i = 0; i < m_mainData->GetSlotsCount(EntityType::Consumable); ++i) {
        if (group >= 0 && group < std::ssize(starts)) {
            // Ids run on from the group's start: three slots from 22 are 22, 23 and 24. An unknown
            // type gives group -1 and no ids.
            m_consumableSlotId.push_back(starts[group] + i);
        } else {
            Log::Error("BKGUEStatic.ConsumablesSlotGroupStartIndex.Count is '{}' bot we try to get '{}'", starts.size(), group);
        }
    }
}

void BattleConsumablesClass::Follow(const IUnitBehaviour* unit) {
    if (m_currentUnit) m_currentUnit->RemoveSubscriber(*this);
    m_currentUnit = unit ? unit->UnitBattle() : nullptr;
    // Without a unit the panel ends up with no subscription and the slots keep what they show.
    if (!m_currentUnit) return;
    m_currentUnit->AddSubscriber(*this);
    UpdateUI(true);
}

void BattleConsumablesClass::UpdateUI(bool newInit) const {
    for (int slot = 0; const auto& item : m_items) item->Setup(SlotSetupOf(GetForSlot(slot++), newInit));
}

IUIEntity* BattleConsumablesClass::GetForSlot(int slot) const {
    const Handle<IUnitBehaviour> unit = ui->CurrentBattleUnit();
    // More items than ids is allowed: an item past the end gets null and shows an empty slot.
    if (!m_currentUnit || !unit || slot >= std::ssize(m_consumableSlotId)) return nullptr;
    return unit->InstalledBattleConsumables().GetBySlot(m_consumableSlotId[slot]).get();
}

void BattleConsumablesClass::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::ToHangar) Follow(nullptr);
    if (e == KelEvent::UnitBattleCreated) {
        if (IUnitBehaviour* unit = OwnUnitIn(UnpackEvent<UnitBattleCreatedMessage>(param).unit)) Follow(unit);
    }
    if (e != KelEvent::DeBuff || !m_currentUnit) return;
    if (const DebuffMessage debuff = DebuffMessage::FromValues(param.GetParam()); debuff.buff && debuff.buff->Notification())
        UpdateUI(false);
}

void BattleConsumablesClass::Reaction(Message message, const Parameters& parameters) {
    if (!IsConsumableUsedByPlayer(message, parameters)) return;
    KelDebug::Log(KelDebug::Source::Temp, "ConsumableUsed");
    UpdateUI(false);
}

void BattleConsumablesClass::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    // Indexes 0 to 2 become `Slot_3` to `Slot_5`; any other button sends the event with empty
    // parameters.
    const bool hasKey = e.Index() >= 0 && e.Index() < std::ssize(kConsumableSlotKeys);
    m_pages->Event(
        KelEvent::Button,
        hasKey ? PackEvent(ButtonMessage{.key = kConsumableSlotKeys[e.Index()], .mode = ButtonMode::Down}) : KelParams());
}

void BattleConsumablesClass::StepAsideUnless(bool isChosenForm) const {
    if (m_input->IsMobile() && !isChosenForm) View().Disable();
}

void WndBattleConsumables::OnSwitchedOn() {
    BKController::OnSwitchedOn();
    StepAsideUnless(!m_options->CompactConsumables());
}

void WndBattleConsumablesCompact::OnAwake() {
    BKController::OnAwake();
    // On other devices the width and the places stay as laid out.
    if (!m_input->IsMobile()) return;
    GetWidget("Image")->Rect().SetSize(kHorizontal, kCompactWidth);
    for (const auto& [item, x] : kCompactPlaces) {
        RectTransform& rect = m_items.at(item)->Rect();
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
}

void WndBattleConsumablesCompact::OnSwitchedOn() {
    BKController::OnSwitchedOn();
    StepAsideUnless(m_options->CompactConsumables());
}

}  // namespace Orv
