#pragma once

#include "game/hud/hud_controller.h"

namespace Engine {
class GridLayout;
}  // namespace Engine

namespace Orv {

class BattleDataContainer;
class IUIBuff;

/// The row of the buffs on the own unit, and the notice of one that begins or ends.
class WndBattleDebuff final : public HudController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    using Buff = std::shared_ptr<IUIBuff>;

    void Init() override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void OnBuffAdded(const Buff& buff);
    void OnBuffRemoved(const Buff& buff);
    void ShowCentralNotification(const Buff& buff, bool isAppearing);
    void AddItemToDeBuffPanel(const Buff& buff);
    void RemoveItemFromDeBuffPanel(int buffId);
    void ExpandBuffsPanel(bool isAdding) const;

    Handle<BKController> m_panelCenter;
    Handle<BKController> m_panelDeBuff;
    Handle<GridLayout> m_contentGrid;

    OrderedMap<int, Handle<KelController>> m_items;  ///< By buff id.
    std::deque<Buff> m_waitingNotifies;
    bool m_isNotifying = false;
    BattleDataContainer* m_battleData = nullptr;
};

}  // namespace Orv
