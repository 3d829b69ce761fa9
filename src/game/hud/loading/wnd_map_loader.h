#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IMapEntity;

/// What the map loader is set up with.
struct MapLoaderSetup {
    IMapEntity* map = nullptr;
};

/// Covers the screen while a battle map loads, with its picture, its name and a tip. Its appearing starts the load, and the next
/// layout request ends it.
class WndMapLoader final : public BKController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnViewOpen() override;
    void OnWindowOpened(KelWindow window) override;
    void SteadyOneDecoration();

    int m_tipsCount = 0;
    Handle<KelController> m_decoration;
};

/// A loading picture that only moves.
class WndBattleLoader final : public BKController {
private:
    void Init() override { View().PlayAnimation(KelAnimationEvent::Custom1); }
};

}  // namespace Orv
