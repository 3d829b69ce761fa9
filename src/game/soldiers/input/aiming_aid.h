#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Physics;
struct RaycastHit;
}  // namespace Engine

namespace Orv {

class IBattleController;
class ICollidersContainer;
class IMainCamera;
class IUnitBehaviour;
class SmokeScreens;

/// A help for the local player's soldier that looks along the camera, for as long as its setting is on.
class AimingAid : public Component, public virtual ISubscriber {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    virtual void Initialize(IUnitBehaviour& unit);

protected:
    explicit AimingAid(GameSettingsParameter setting) : m_setting(setting) {}

    /// Once a frame, after the input has set the turn and before the soldier applies it.
    virtual void Help(const Ray& gunsight) = 0;

    /// Of the weapon in hand, in metres.
    float Range() const;
    /// What a shot from the camera in this direction would hit.
    std::optional<RaycastHit> Cast(const Vec3& direction) const;
    /// Null for scenery.
    IUnitBehaviour* UnitOf(const RaycastHit& hit) const;

    bool m_isOn = false;
    Handle<IUnitBehaviour> m_unit;
    IMainCamera* m_mainCamera = nullptr;
    IBattleController* m_battleController = nullptr;
    Physics* m_physics = nullptr;

private:
    int StepOrder() const override { return 10; }
    void OnFrame() override;

    GameSettingsParameter m_setting;
    ICollidersContainer* m_collidersContainer = nullptr;
    SmokeScreens* m_smokeScreens = nullptr;
};

}  // namespace Orv
