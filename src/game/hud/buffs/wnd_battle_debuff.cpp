/*
 * Shows the own unit's buffs as a row of items and announces their start and end in a central
 * notice. Both follow the battle data's events for added and removed buffs. The row finds an item
 * by buff id, so a repeated buff renews its time instead of taking a second place. Notices of
 * starting buffs queue while one is playing, and each finished notice lets the next one out. The
 * destruction of the own unit empties both the row and the queue.
 */
#include "game/hud/buffs/wnd_battle_debuff.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/buffs/i_ui_buff.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/hud/buffs/item_battle_debuf.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

constexpr std::size_t kSlotCount = 7;
constexpr std::size_t kIconSuffixLength = 2;  ///< An icon's name without it is that of the notice's picture.
constexpr float kShrinkDelay = 0.1f;          ///< Seconds.

}  // namespace

void WndBattleDebuff::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panelCenter", m_panelCenter);
    fields.Required("panelDeBuff", m_panelDeBuff);
    fields.Required("contentGrid", m_contentGrid);
}

void WndBattleDebuff::Inject(Container& services) {
    HudController::Inject(services);
    services.Fill(m_battleData);
}

void WndBattleDebuff::Init() {
    m_panelDeBuff->View().Open();
    // Buffs that began before the subscriptions below would otherwise be missed.
    for (const Buff& buff : m_battleData->ActiveBuffs()) OnBuffAdded(buff);
    m_battleData->BuffAdded.Subscribe(*this, [this](const Buff& buff) { OnBuffAdded(buff); });
    m_battleData->BuffRemoved.Subscribe(*this, [this](const Buff& buff) { OnBuffRemoved(buff); });
}

void WndBattleDebuff::OnBuffAdded(const Buff& buff) {
    KelDebug::Log(KelDebug::Source::Temp, "DEBUFF ADD {0}", buff->NameIcon());
    if (buff->Notification()) ShowCentralNotification(buff, true);
    AddItemToDeBuffPanel(buff);
}

void WndBattleDebuff::OnBuffRemoved(const Buff& buff) {
    KelDebug::Log(KelDebug::Source::Temp, "DEBUFF REMOVE {0}", buff->NameIcon());
    if (buff->Notification()) ShowCentralNotification(buff, false);
    RemoveItemFromDeBuffPanel(buff->BuffData().id);
}

void WndBattleDebuff::ShowCentralNotification(const Buff& buff, bool isAppearing) {
    const std::string& icon = buff->NameIcon();
    // The size is unsigned, so taking 2 from a shorter length would wrap round. The test comes
    // before the queue, so such a name is logged at once and its notice never waits.
    if (icon.size() < kIconSuffixLength) return Log::Error("Нет иконки баффа: {}", buff->Description());
    // Only starting notices wait; an ending one takes over the panel at once.
    if (isAppearing && m_isNotifying) return m_waitingNotifies.push_back(buff);

    m_isNotifying = true;
    // An icon named Burn_S would give Burn; if there is no such sprite, the full name is used.
    const std::string picture = icon.substr(0, icon.size() - kIconSuffixLength);
    m_panelCenter->SetWidget("Text", buff->Description());
    m_panelCenter->SetWidget("Icon", LoadSprite(HasSprite(picture) ? picture : icon));
    using enum KelAnimationEvent;
    m_panelCenter->View().PlayAnimation(!isAppearing ? Custom2 : buff->IsNegative() ? Custom1 : Custom3);
}

void WndBattleDebuff::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent) {
    // Animations of other controllers must not release the next notice.
    if (m_panelCenter != &controller) return;
    m_isNotifying = false;
    if (m_waitingNotifies.empty()) return;
    // Copied because pop_front destroys the element. The flag is already false, so this notice is
    // shown and not queued again.
    const Buff next = m_waitingNotifies.front();
    m_waitingNotifies.pop_front();
    ShowCentralNotification(next, true);
}

void WndBattleDebuff::AddItemToDeBuffPanel(const Buff& buff) {
    m_panelDeBuff->View().Enable();
    const int id = buff->BuffData().id;
    // A buff that has an item only gets its time reset; the row keeps its width, so it is not
    // resized.
    if (const auto* item = m_items.Find(id))
        return (*item)->Setup(PackEvent(DebuffItemSetup{.buff = buff.get(), .onlyResetsTime = true}));
    // With seven items in the row, an eighth id gets none, and its later removal finds nothing to
    // kill.
    if (m_items.size() < kSlotCount) {
        m_items.Set(id, m_panelDeBuff->AddItem(KelItem::BattleDebuf, m_contentGrid->Owner(), 0,
                                               PackEvent(DebuffItemSetup{.buff = buff.get()})));
    }
    ExpandBuffsPanel(true);
}

void WndBattleDebuff::RemoveItemFromDeBuffPanel(int buffId) {
    if (const auto item = m_items.ValueOr(buffId, nullptr)) item->View().Kill();
    m_items.Erase(buffId);
    if (m_items.empty()) m_panelDeBuff->View().Disable();
    ExpandBuffsPanel(false);
}

void WndBattleDebuff::ExpandBuffsPanel(bool isAdding) const {
    const float spacing = m_contentGrid->Spacing().x;
    // At least one place is counted, so an empty row keeps the width of one cell. With spacing 4,
    // cells 40 wide and 3 items, the width is 4 + 3 * 44 = 136.
    const auto count = static_cast<float>(std::max<std::size_t>(m_items.size(), 1));
    const Vec4 size{spacing + count * (spacing + m_contentGrid->CellSize().x), m_panelDeBuff->GetWidget("Back")->Size().y, 0, 0};
    KelView& row = m_panelDeBuff->View();
    row.SetAnimationValue(KelAnimationEvent::Custom1, 0, size);
    row.SetAnimationDelay(KelAnimationEvent::Custom1, isAdding ? 0 : kShrinkDelay);
    row.PlayAnimation(KelAnimationEvent::Custom1);
}

void WndBattleDebuff::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::UnitBattleDestroyed || !OwnUnitIn(UnpackEvent<UnitBattleDestroyedMessage>(param).unit)) return;
    for (const int buffId : m_items.Keys()) RemoveItemFromDeBuffPanel(buffId);
    // Cleared before the animation starts, so that its completion finds nothing left to announce.
    m_waitingNotifies.clear();
    m_panelCenter->View().PlayAnimation(KelAnimationEvent::Custom2);
}

}  // namespace Orv
