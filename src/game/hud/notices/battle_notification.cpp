/*
 * Shows battle notices one at a time. The static ShowNotification finds the notice registered in
 * the world and hands it the text; Enqueue shows it at once, or queues it while a routine is
 * running. When the time is up, the routine hides the panel and passes the oldest waiting entry
 * back to Enqueue, which starts the next routine.
 */
#include "game/hud/notices/battle_notification.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

/// The notice of the running battle, if it has one.
struct NotificationInstance {
    Handle<BattleNotification> notice;
};

}  // namespace

// Static: no container reaches it, so it asks the one running world.
BattleNotification* BattleNotification::Instance() {
    // Static: no container reaches it, so it asks the one running world.
    return System<NotificationInstance>().notice.Get();
}

void BattleNotification::ShowNotification(std::string text, std::shared_ptr<Sprite> icon) {
    // With no notice registered, the text is dropped and not kept for later.
    if (BattleNotification* notice = Instance()) notice->Enqueue(std::move(text), std::move(icon));
}

void BattleNotification::Describe(Fields& fields) {
    fields.Required("text", m_text);
    fields.Required("icon", m_icon);
    fields.Required("group", m_group);
    fields.Optional("timer", m_timer);
    fields.Optional("fadeTime", m_fadeTime);
}

void BattleNotification::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void BattleNotification::OnCreated() {
    m_world->Get<NotificationInstance>().notice = *this;
    Hide();
    m_fade = m_timer - m_fadeTime;
}

void BattleNotification::Enqueue(std::string text, std::shared_ptr<Sprite> icon) {
    // The routine's handle doubles as the busy flag: while it is set, a notice waits its turn.
    if (m_notifCoroutine) return m_notificationsQueue.push_back({std::move(text), std::move(icon)});
    Show(text, std::move(icon));
    m_notifCoroutine = Start(NotificationRoutine());
    m_lastShowTime = Time::Now();
}

void BattleNotification::Show(const std::string& text, std::shared_ptr<Sprite> icon) {
    m_text->SetContent(text);
    m_icon->SetSprite(std::move(icon));
    m_group->Owner().SetActive(true);
    // OnFrame may have lowered the alpha for the notice before, so each one starts opaque again.
    m_group->SetAlpha(1);
}

void BattleNotification::Hide() {
    m_group->Owner().SetActive(false);
}

bool BattleNotification::IsShown() const {
    return m_group->Owner().IsActive();
}

float BattleNotification::Alpha() const {
    return m_group->Alpha();
}

Routine BattleNotification::NotificationRoutine() {
    co_await Seconds(m_timer);
    Hide();
    // Must be cleared before Enqueue is called below, which would otherwise take the panel for
    // busy and put the entry back in a queue that nothing empties.
    m_notifCoroutine = {};
    if (m_notificationsQueue.empty()) co_return;
    // Moved out first, because pop_front destroys the entry.
    NotificationInfo next = std::move(m_notificationsQueue.front());
    m_notificationsQueue.pop_front();
    Enqueue(std::move(next.text), std::move(next.sprite));
}

void BattleNotification::OnFrame() {
    if (!IsShown()) return;
    const float shownFor = Time::Now() - m_lastShowTime;
    if (shownFor > m_fade) m_group->SetAlpha(1 - (Time::Now() - (m_fade + m_lastShowTime)) / m_fade);
}

}  // namespace Orv
