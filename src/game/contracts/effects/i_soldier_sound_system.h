#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Asset;
class Broker;
}  // namespace Engine

namespace Orv {

class IUnitBehaviour;

/// The component that makes a soldier's own sounds, from the signals of its broker and the events of its clips.
class ISoldierSoundSystem : public virtual Object {
public:
    /// `sounds` is the soldier's `SoldierSounds`, and may be null.
    virtual void Initialize(Broker& broker, std::shared_ptr<Asset> sounds, IUnitBehaviour& soldier) = 0;

    virtual void TakeMagazineInHand() = 0;
    virtual void ShowMagazine() = 0;
    virtual void ReturnMagazine() = 0;
    virtual void PlayStepSound() = 0;
    /// Step 1 is the jump, step 2 the landing.
    virtual void PlayJumpSound(int step) = 0;
};

}  // namespace Orv
