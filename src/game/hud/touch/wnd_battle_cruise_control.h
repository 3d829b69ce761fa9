/*
 * Holds the cruising state for others to read, and switches it off when the own unit's player id
 * changes.
 */
#pragma once

#include "game/hud/hud_controller.h"

namespace Orv {

class ISceneManager;

/// The button that keeps a vehicle moving.
class WndBattleCruiseControl final : public HudController {
public:
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    bool IsCruising() const { return m_isCruising; }

private:
    void Init() override;
    // The own unit may have changed while the view was inactive.
    void OnViewActivate() override { SetUnit(); }
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void PlaceButton(float x) const;
    void SetUnit();
    void OnChangeState(bool isCruising);

    Handle<KelView> m_button;
    // Player id of the last own unit seen, -1 before the first.
    int m_unitId = -1;
    bool m_isCruising = false;
    ISceneManager* m_sceneManager = nullptr;
};

}  // namespace Orv
