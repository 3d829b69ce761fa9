#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
class World;
}  // namespace Engine

namespace Orv {

/// One short message of the battle with its icon, waiting for its turn on screen.
struct NotificationInfo {
    std::string text;
    std::shared_ptr<Sprite> sprite;
};

/// A notice in the battle that shows short messages one after another, each for a while, fading at its end.
class BattleNotification final : public Component {
public:
    /// Shown at once when the notice is free, else after those before it; dropped while the battle has no notice.
    static void ShowNotification(std::string text, std::shared_ptr<Sprite> icon);
    static BattleNotification* Instance();

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show(const std::string& text, std::shared_ptr<Sprite> icon);
    void Hide();
    bool IsShown() const;
    float Alpha() const;
    std::size_t Waiting() const { return m_notificationsQueue.size(); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void Enqueue(std::string text, std::shared_ptr<Sprite> icon);
    Routine NotificationRoutine();

    Handle<Text> m_text;
    Handle<Image> m_icon;
    Handle<CanvasGroup> m_group;
    float m_timer = 3;     ///< Seconds that one message stays.
    float m_fadeTime = 1;  ///< Seconds.
    float m_fade = 2;      ///< Seconds before the fading starts.
    std::deque<NotificationInfo> m_notificationsQueue;
    RoutineHandle m_notifCoroutine;
    float m_lastShowTime = 0;  ///< Game seconds.
    World* m_world = nullptr;
};

}  // namespace Orv
