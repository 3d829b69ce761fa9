#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IDevelopmentData;
class ISceneManager;

/// Counts the seconds while a battle is looked for: the search lasts as long as this window. A development build also lists the
/// maps, to load one directly.
class WndMatchmaker final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void ShowMaps();
    /// Each plays a motion picked at random, and then the next.
    void AnimateLines();
    void AnimateDots();
    int Turn(SceneObject& ring, float degrees, float seconds, Ease ease);
    int Scale(SceneObject& ring, float scale, float seconds, float delay = 0, Ease ease = Ease::OutQuad);
    void ShakeCenter(float delay);

    ISceneManager* m_sceneManager = nullptr;
    IDevelopmentData* m_build = nullptr;
    Handle<BKController> m_mapsParent;
    Handle<SceneObject> m_dots;
    Handle<SceneObject> m_lines;
    Handle<SceneObject> m_center;
    int m_time = 0;  ///< Seconds since the search first reported.
};

}  // namespace Orv
