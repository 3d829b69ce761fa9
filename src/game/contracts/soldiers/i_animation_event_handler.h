#pragma once

#include "game/contracts/soldiers/i_soldier_model_controller.h"

namespace Orv {

/// Acts on the events of a soldier's clips. `fromLook` is the model whose clip raised the event.
class IAnimationEventHandler : public virtual Object {
public:
    virtual void ThrowConsumable(ModelLookModeType fromLook) = 0;
    virtual void TakeMagazineInHand(ModelLookModeType fromLook) = 0;
    virtual void ReturnMagazine(ModelLookModeType fromLook) = 0;
    virtual void HideMagazine(ModelLookModeType fromLook) = 0;
    virtual void ShowMagazine(ModelLookModeType fromLook) = 0;
    virtual void PlayStepSound(ModelLookModeType fromLook) = 0;
    virtual void PlayJumpSound(int step, ModelLookModeType fromLook) = 0;
};

}  // namespace Orv
