/*
 * Registers the component classes of the debug tools, the console and the development data with
 * the class registry, in one call that takes the registry from its caller and keeps nothing.
 */
#include "game/debug/register_debug.h"

#include "engine/assets/class_registry.h"
#include "game/debug/console/realtime_console.h"
#include "game/debug/development_data.h"
#include "game/debug/tools/bone_view.h"
#include "game/debug/tools/camera_mover.h"
#include "game/debug/tools/memory_profiler.h"
#include "game/debug/tools/scene_aids.h"
#include "game/debug/tools/screen_capture.h"
#include "game/debug/tools/time_scaler.h"

namespace Orv {

void RegisterDebug(ClassRegistry& classes) {
    classes.Add<BoneView>();
    classes.Add<ButtonsController>();
    classes.Add<CameraMover>();
    classes.Add<DevelopmentData>();
    classes.Add<FPSCalculator>();
    classes.Add<LogGameObjectStateChange>();
    classes.Add<MemoryProfiler>();
    classes.Add<MuzzleTest>();
    classes.Add<RealtimeConsole>();
    classes.Add<RotatorTransform>();
    // ScreenShot and Screenshot are two classes that differ only in case: the first writes
    // numbered files on a key, the second one fixed file on a click.
    classes.Add<ScreenShot>();
    classes.Add<Screenshot>();
    classes.Add<screens>();
    classes.Add<TimeScaler>();
}

}  // namespace Orv
