#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/hud/chat/item_battle_chat_message.h"

namespace Orv {

class IRoutineManager;

/// The last few kills, arrivals and lines of the team's chat. Older entries fade, and a burst is spread over the next seconds.
class WndBattleLog final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
    void OnViewDestroy() override;

    bool IsForMe(const KelParams& entry) const;
    bool IsNextDue() const;
    float Side() const;
    void AddMessageChat(const KelParams& entry);
    void RemoveOldest();
    void FadeEntries() const;
    Routine RunTimer();

    IRoutineManager* m_routines = nullptr;
    Handle<KelController> m_panel;
    Handle<LayoutGroup> m_vGroup;
    int m_maxCountMessages = 5;
    float m_displayingInterval = 0.2f;  ///< Seconds.
    Clamper m_messageDestroyTime{15};   ///< Seconds until the oldest entry goes.

    std::deque<Handle<KelController>> m_items;  ///< Oldest first.
    std::deque<KelParams> m_waitingMessages;
    float m_lastMessageTime = 0;  ///< Seconds of game time of the last entry shown.
};

}  // namespace Orv
