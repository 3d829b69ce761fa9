/*
 * Adds Profile and UnitHangar to the class registry that the caller passes in.
 */
#include "game/profile/register_profile.h"

#include "engine/assets/class_registry.h"
#include "game/profile/profile.h"
#include "game/profile/unit_hangar.h"

namespace Orv {

void RegisterProfile(ClassRegistry& classes) {
    classes.Add<Profile>();
    classes.Add<UnitHangar>();
}

}  // namespace Orv
