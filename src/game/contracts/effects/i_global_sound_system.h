#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// What happened on a surface.
ENUM(SoundEvents, SoldierStep, SoldierJump, SoldierLanded, SoldierFell, SoldierKilledDropped, BulletHit, KnifeHit, DroneHit,
     GrenadeHit, SleeveDropHit, MineBulletHit);

/// The battle's player of short sounds. A surface is named as colliders name it; none is the default one.
class IGlobalSoundSystem : public virtual Object {
public:
    virtual void PlayMaterialSoundAt(const Vec3& position, std::string_view material, SoundEvents soundEvent,
                                     bool isPanned = false, float panValue = 0) = 0;
    void PlayMaterialSoundToEntireScene(std::string_view material, SoundEvents soundEvent, float panValue) {
        PlayMaterialSoundAt(Vec3(0), material, soundEvent, true, panValue);
    }
};

}  // namespace Orv
