#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/soldiers/animation/soldier_model_controller.h"

namespace Engine {
class Asset;
}

namespace Orv {

class ISoldierSoundSystem;

/// What a soldier's template says about it, and the parts that the spawner has put below it.
class SoldierOptions final : public Component, public IUnitOptions {
public:
    void Describe(Fields& fields) override;

    /// Finds the parts. It comes before anything else reads the options.
    void Initialize();

    int ID() const override { return m_id; }
    Orv::UnitClass UnitClass() const override { return m_unitClass; }
    SceneObject& Body() const override { return m_modelController->Owner(); }
    SceneObject& IndicatorPoint() const override { return *m_indicatorPoint; }
    Engine::CharacterController& CharacterController() const override { return *m_characterController; }
    SoldierModelController& ModelController() const override { return *m_modelController; }
    IDamageZoneController& DamageZoneController() const override { return *m_damageZoneController; }
    const Curve& FallingDamage() const override { return m_fallingDamageCurve; }

    /// Seconds after a shot in which the soldier cannot sprint.
    float RunCooldown() const { return m_runCooldown; }
    const SkinnedMeshRenderer& FirstLookMesh() const { return *m_firstLookMesh; }
    const SkinnedMeshRenderer& ThirdLookMesh() const { return *m_thirdLookMesh; }
    /// Both are null for a silent soldier.
    const std::shared_ptr<Asset>& SoldierSounds() const { return m_soldierSounds; }
    ISoldierSoundSystem* SoldierSoundSystem() const { return m_soldierSoundSystem.Get(); }

private:
    int m_id = 0;
    Orv::UnitClass m_unitClass = Orv::UnitClass::Light;
    Handle<SceneObject> m_indicatorPoint;
    Curve m_fallingDamageCurve;
    Handle<SkinnedMeshRenderer> m_firstLookMesh;
    Handle<SkinnedMeshRenderer> m_thirdLookMesh;
    std::shared_ptr<Asset> m_soldierSounds;
    float m_runCooldown = 0.7f;  ///< Seconds after firing before the soldier may run.
    Handle<Engine::CharacterController> m_characterController;

    Handle<SoldierModelController> m_modelController;
    Handle<ISoldierSoundSystem> m_soldierSoundSystem;
    Handle<IDamageZoneController> m_damageZoneController;
};

}  // namespace Orv
