#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Camera;
}

namespace Engine {
class World;
}

namespace Orv {

class IUI;

/// A node of the attachment window: the kind of attachment and the one now fitted, with a line (its tentacle) from the node
/// to the slot's point on the model, which follows the model as it turns.
class ItemWeaponUpgrade final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The line goes to `point`, which is moved by `offset` until the node closes.
    void SetTentacle(SceneObject& point, const Vec3& offset);
    bool HasTentacle() const { return m_tentaclePoint.Get() != nullptr; }
    /// For the upper row: the plate hangs below the node and the line starts below the plate.
    void SetTopStyle();
    void ToggleTentacle(bool on);
    bool IsTentacleVisible() const { return m_tentacleVisible; }

private:
    void OnStart() override;
    void OnViewClose() override;
    void OnLateFrame() override;

    void DrawLine();

    IUI* m_ui = nullptr;
    Engine::World* m_world = nullptr;
    Handle<SceneObject> m_notificationParent;
    Handle<KelController> m_notification;
    Handle<SceneObject> m_tentaclePoint;
    Handle<Engine::Camera> m_camera;
    Vec3 m_tentacleOffset{0};  ///< In the parent's space.
    bool m_tentacleVisible = false;
};

}  // namespace Orv
