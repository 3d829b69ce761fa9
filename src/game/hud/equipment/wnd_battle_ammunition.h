#pragma once

#include "game/contracts/hud/i_battle_ammunition_window.h"
#include "game/hud/hud_controller.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

class IUIUnit;

/// The selector of the ammunition that a unit carries in slots of its own. The slots come with the group's template.
class WndBattleAmmunition final : public HudController, public virtual IBattleAmmunitionWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void Init() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;

    void PlacePanel() const;
    void Initialize(IUnitBehaviour& unit);
    void Unsubscribe();
    void Refresh();
    void UpdateUI() const;
    IUIEntity* GetForSlot(int slotID) const;

    Handle<RectTransform> m_panel;
    Vec2 m_panelPos{0.5f, 0};  ///< 0 to 1 of the screen; the panel's anchor on a touch device.
    int m_slotsTotalAreaWidth = 700;

    IUIUnit* m_currentHangarUnit = nullptr;
    KeyValueStore* m_store = nullptr;
    Handle<IUnitBehaviour> m_currentBattleUnit;
};

}  // namespace Orv
