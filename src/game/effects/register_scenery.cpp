/*
 * Adds the classes for breakable objects, environment, graphics quality and camera effects to the
 * class registry, one call for each type. A class added here also needs its header included above.
 */
#include "game/effects/register_scenery.h"

#include "engine/assets/class_registry.h"
#include "game/effects/camera/lens_effects.h"
#include "game/effects/camera/post_processing.h"
#include "game/effects/crashing/crash_transform_vehicle.h"
#include "game/effects/crashing/crash_trigger.h"
#include "game/effects/crashing/crashable_object_delayed.h"
#include "game/effects/crashing/crashable_object_tree.h"
#include "game/effects/environment/environment_controller.h"
#include "game/effects/environment/sky_dome.h"
#include "game/effects/quality/activator_by_quality.h"
#include "game/effects/quality/quality_cutter.h"
#include "game/effects/quality/shadow_distance.h"
#include "game/effects/quality/shadow_plane.h"

namespace Orv {

void RegisterScenery(ClassRegistry& classes) {
    classes.Add<CrashableObjectDelayed>();
    classes.Add<CrashableObjectDisappear>();
    classes.Add<CrashableObjectReplace>();
    classes.Add<CrashableObjectTree>();
    classes.Add<CrashTransformVehicle>();
    classes.Add<CrashTriggerCollision>();
    classes.Add<CrashTriggerShot>();

    classes.Add<EnvironmentController>();
    classes.Add<EnvironmentVolume>();
    classes.Add<SkyDome>();
    classes.Add<WindSettings>();

    // These five learn of settings in different ways. ActivatorByQuality and ShadowPlane react to
    // settings messages and QualityCutter to a dispatcher event, while the two shadow distance
    // classes listen to nothing and write the renderer's quality when they start and, where it
    // applies, when they are destroyed.
    classes.Add<ActivatorByQuality>();
    classes.Add<QualityCutter>();
    classes.Add<ShadowDistance>();
    classes.Add<ShadowDistanceSwitcher>();
    classes.Add<ShadowPlane>();

    classes.Add<ForZoom>();
    classes.Add<LensScale>();
    classes.Add<PostProcessingQualityChanger>();
    classes.Add<PostProcessingZoom>();
}

}  // namespace Orv
