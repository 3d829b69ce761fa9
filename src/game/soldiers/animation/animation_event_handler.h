#pragma once

#include "engine/scene/component.h"
#include "game/contracts/soldiers/i_animation_event_handler.h"

namespace Orv {

class ISoldierSoundSystem;
class IUnitBehaviour;

/// Turns the events of a soldier's clips into sounds, signals and the journeys of the magazine.
class AnimationEventHandler final : public Component, public IAnimationEventHandler {
public:
    void ThrowConsumable(ModelLookModeType fromLook) override;
    void TakeMagazineInHand(ModelLookModeType fromLook) override;
    void ReturnMagazine(ModelLookModeType fromLook) override;
    void HideMagazine(ModelLookModeType fromLook) override;
    void ShowMagazine(ModelLookModeType fromLook) override;
    void PlayStepSound(ModelLookModeType fromLook) override;
    void PlayJumpSound(int step, ModelLookModeType fromLook) override;

private:
    /// Null while the skeleton waits for its next soldier.
    IUnitBehaviour* Unit();
    ISoldierSoundSystem* Sounds();
    SceneObject* Magazine();
    /// Null also in first person, where the clips move the magazine.
    SceneObject* ThirdLookMagazine();

    Handle<IUnitBehaviour> m_unit;
    Handle<ISoldierSoundSystem> m_soldierSoundSystem;
    Vec3 m_magazineLocalPosition{0};  ///< Metres, in the parent's space.
    Quat m_magazineLocalRotation{1, 0, 0, 0};
    Handle<SceneObject> m_heldMagazine;
};

}  // namespace Orv
