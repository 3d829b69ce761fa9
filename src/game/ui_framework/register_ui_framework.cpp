/*
 * Fetches the shared UI state from the world, then adds the framework's classes to the registry of
 * the world's resources.
 */
#include "game/ui_framework/register_ui_framework.h"

#include "engine/scene/world.h"
#include "game/ui_framework/animation/absolute_uv2.h"
#include "game/ui_framework/animation/kel_animation_presets.h"
#include "game/ui_framework/animation/shine_line_controller.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_shared_state.h"

namespace Orv {

void RegisterUiFramework(World& world) {
    world.Get<KelSharedState>();
    ClassRegistry& classes = world.GetResources().Classes();
    // A class that data files name must be listed here, before such a file is loaded.
    classes.Add<KelView>();
    classes.Add<KelController>();
    classes.Add<KelManager>();
    classes.Add<KelAnimationPresets>();
    classes.Add<AbsoluteUV2>();
    classes.Add<ShineLineController>();
}

}  // namespace Orv
