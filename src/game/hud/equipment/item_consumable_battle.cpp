/*
 * Runs a consumable slot's countdown. A set-up that finds a time still full starts a routine,
 * which waits out the active time, then the cooldown, while the periodic update writes the seconds
 * left. The update also restarts a routine that has ended and, if it ends again straight away,
 * hides the timer and switches itself off. A set-up for a new unit clears the slot instead.
 */
#include "game/hud/equipment/item_consumable_battle.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void ItemConsumableBattle::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("textTime", m_textTime);
    fields.Optional("radial", m_isRadial);
}

KelParams SlotSetupOf(IUIEntity* entity, bool isNewUnit) {
    // The cast gives null for no entity and for one that is no consumable; either way the slot is
    // emptied.
    return PackEvent(ConsumableSlotSetup{.consumable = dynamic_cast<IConsumable*>(entity), .isNewUnit = isNewUnit});
}

void ItemConsumableBattle::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<ConsumableSlotSetup>(param);
    m_item = setup.consumable;
    EnableWidget("Background", m_item != nullptr);
    // `m_item` is null here, so `Clear` resets no consumable.
    if (!m_item) return Clear();
    setup.isNewUnit ? Clear() : FollowUse();
    ShowEntity(View(), "Image", *m_item);
    if (!m_isRadial && m_item->EntityType() == EntityType::Consumable) SetWidget("Background", m_tools->LoadSprite("DeBuffBlue"));
}

void ItemConsumableBattle::FollowUse() {
    KelDebug::Log(KelDebug::Source::Temp, "setup {0} {1} {2} {3}", m_item->ID(), m_item->IsActive(),
                  m_item->ActiveTime().ToString(), m_item->Cooldown().ToString());
    View().SelectIf(HasJustStarted());
    if (!HasJustStarted()) return;
    if (m_lifeTime) Log::Warning("LifeTimeRoutine for '{0}' already exists!", Owner().Name());
    m_lifeTime.Stop();
    m_lifeTime = Start(LifeTime());
}

bool ItemConsumableBattle::HasJustStarted() const {
    // The test for a maximum above 0 keeps out a time the consumable doesn't have: 0 of 0 would
    // count as full.
    const auto isFull = [](const Clamper& time) { return time.Max() > 0 && Approximately(time.Current(), time.Max()); };
    return (m_item->IsActive() && isFull(m_item->ActiveTime())) || isFull(m_item->Cooldown());
}

Routine ItemConsumableBattle::LifeTime() {
    ShowTimer(true);
    // A time that is already 0 is passed without a wait: with 0 active and 20 of cooldown, the
    // cooldown count starts at once.
    for (const TypeCounterTime type : {TypeCounterTime::ActiveTimer, TypeCounterTime::CoolDownTimer}) {
        m_timerType = type;
        while (TimeLeft() > 0) co_await NextFrame();
    }
    m_textTime->SetContent("");
    View().Deselect();
}

float ItemConsumableBattle::TimeLeft() const {
    if (!m_item || m_timerType == TypeCounterTime::NoTimer) return 0;
    return (m_timerType == TypeCounterTime::ActiveTimer ? m_item->ActiveTime() : m_item->Cooldown()).Current();
}

void ItemConsumableBattle::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Micro200) TimerUpdate();
}

void ItemConsumableBattle::TimerUpdate() {
    // The routine ends when the HUD is put away for the players' table, and the consumable's times run on.
    if (!m_lifeTime && Owner().IsActiveInHierarchy()) m_lifeTime = Start(LifeTime());
    m_textTime->SetContent(KelTools::GetTimeString(RoundToInt(TimeLeft()), 1, true, false, false, false, true));
    m_textTime->SetColor(m_timerType == TypeCounterTime::CoolDownTimer ? Color(1, 0, 0, 1) : Color::White());
    if (!m_lifeTime && Owner().IsActiveInHierarchy()) ShowTimer(false);
}

void ItemConsumableBattle::ShowTimer(bool isShown) {
    EnableUpdate(isShown);
    EnableWidget("Text", isShown);
    EnableWidget("TextBgr", isShown);
}

void ItemConsumableBattle::Clear() {
    View().Deselect();
    EnableWidget("Image", false);
    ShowTimer(false);
    m_lifeTime.Stop();
    // With no timer chosen `TimeLeft` gives 0, whatever times the consumable still has.
    m_timerType = TypeCounterTime::NoTimer;
    if (m_item) m_item->Reset();
}

}  // namespace Orv
