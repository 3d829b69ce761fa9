#pragma once

#include "engine/core/signal.h"
#include "game/combat/modules/weapon_module.h"
#include "game/contracts/soldiers/i_soldier_model_controller.h"

namespace Engine {
class Physics;
class LineRenderer;
class Renderer;
}  // namespace Engine

namespace Orv {

/// A pointer that draws a beam, and a dot where that lands. Only its owner sees the beam at its full length.
class WeaponLaserModule final : public WeaponModule {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;
    void OnModuleInstalled(UnitContext& unitContext) override;
    void OnModuleRemoved() override;
    void ChangeLookDistance(ModelLookModeType lookMode);

private:
    void OnCreated() override;
    void OnLateFrame() override;
    /// After everything that poses the weapon.
    int StepOrder() const override { return 1000; }

    Color m_laserColor = Color::FromHex(0xFF3020);
    Handle<LineRenderer> m_line;
    Handle<Renderer> m_dot;
    Handle<SceneObject> m_source;
    float m_distance = 200;     ///< Metres, in the first person.
    float m_otherDistance = 2;  ///< Metres, as others see it.

    bool m_isLit = false;
    float m_length = 0;  ///< Metres of the beam now.
    Subscription m_lookMode;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
