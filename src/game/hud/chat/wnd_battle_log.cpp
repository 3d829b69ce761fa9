/*
 * Turns chat events into entries on a panel. An event that passes the filter is shown at once or
 * joins a queue, and a routine that wakes once a second takes entries from that queue and retires
 * the oldest one shown. Both paths end in the same method, which restarts the removal countdown,
 * so a steady flow of entries keeps the old ones until the count limit pushes them out.
 */
#include "game/hud/chat/wnd_battle_log.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/social/battle_chat_buttons.h"
#include "game/contracts/social/battle_chat_line.h"
#include "game/contracts/social/chat_message.h"
#include "game/foundation/components/i_routine_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void WndBattleLog::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panelForMessagess", m_panel);
    fields.Required("vGroup", m_vGroup);
    fields.Optional("maxCountMessages", m_maxCountMessages);
    fields.Optional("displayingInterval", m_displayingInterval);
    fields.Optional("messageDestroyTime", m_messageDestroyTime);
}

void WndBattleLog::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_routines);
}

void WndBattleLog::Init() {
    // The manager's routines go on while the window is put away.
    m_routines->StartStaticRoutine(*this, RunTimer());
    m_vGroup->SetAlignment({Side(), 1});
}

void WndBattleLog::OnViewDestroy() {
    // The routine uses this object's members but runs on the manager, so it must end before the
    // object does.
    m_routines->StopAllStaticRoutines(*this);
}

float WndBattleLog::Side() const {
    return m_panel->Rect().AnchorMin().x == 0 ? 0 : 1;
}

void WndBattleLog::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::ChatMessage || !IsForMe(param)) return;
    // An entry goes to the queue whenever others wait, even if the interval has passed, so that it
    // can't overtake them.
    IsNextDue() && m_waitingMessages.empty() ? AddMessageChat(param) : m_waitingMessages.push_back(param);
}

bool WndBattleLog::IsForMe(const KelParams& entry) const {
    const BattleChatLine line = UnpackEvent<BattleChatLine>(entry);
    if (IsForOwnTeam(line.kind)) return line.team == m_mainData->PlayerListInfo()->MyTeam();
    // The input panel's cue for the voice comes as the same event.
    return UnpackEvent<BattleChatVoiceCue>(entry).key != ButtonKey::BattleChat;
}

bool WndBattleLog::IsNextDue() const {
    return Time::Now() - m_lastMessageTime >= m_displayingInterval;
}

void WndBattleLog::AddMessageChat(const KelParams& entry) {
    m_lastMessageTime = Time::Now();
    m_messageDestroyTime.Refresh();
    if (std::ssize(m_items) >= m_maxCountMessages) RemoveOldest();
    // Runs before the new entry is added, which therefore keeps its own alpha. Four older ones get
    // 0.325, 0.65, 0.975 and 1.3.
    FadeEntries();
    KelController& item = m_panel->AddItem(KelItem::BattleLog, {}, 0, entry);
    item.GetComponent<ItemBattleChatMessage>()->HGroup().SetAlignment({Side(), 0.5f});
    m_items.emplace_back(item);
}

void WndBattleLog::RemoveOldest() {
    if (m_items.empty()) return;
    if (m_items.front()) m_items.front()->View().Kill();
    m_items.pop_front();
}

void WndBattleLog::FadeEntries() const {
    constexpr float kNewestAlpha = 1.3f;  // Above 1, so that more than the newest stay solid.
    for (float place = 0; const auto& item : m_items) {
        item->View().PlayAnimation(KelAnimationEvent::Custom1);
        item->CanvasGroup().SetAlpha(++place * kNewestAlpha / static_cast<float>(m_items.size()));
    }
}

Routine WndBattleLog::RunTimer() {
    for (;;) {
        if (m_messageDestroyTime.Minimum()) {
            RemoveOldest();
            m_messageDestroyTime.Refresh();
        }
        if (!m_waitingMessages.empty() && IsNextDue()) {
            // The entry is passed by reference into the queue, so it is popped afterwards. One
            // leaves per pass: of four that reach an idle log together, three follow in the next
            // three passes.
            AddMessageChat(m_waitingMessages.front());
            m_waitingMessages.pop_front();
        }
        m_messageDestroyTime -= 1;
        co_await Seconds(1);
    }
}

}  // namespace Orv
