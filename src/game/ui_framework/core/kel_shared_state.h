#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/ui_framework/core/kel_signals.h"

namespace Orv {

class KelDebug;
class KelLocalizer;
class KelManager;
struct KelViewEventArgs;

/// What the UI's static members stand for. It outlives any manager and belongs to the running world, so a new game starts clean.
struct KelSharedState {
    // The UI's shared state is the running world's, read by static helpers.
    static KelSharedState& Get() { return System<KelSharedState>(); }

    Handle<KelManager> manager;
    Handle<KelLocalizer> localizer;
    std::shared_ptr<KelDebug> debug;

    std::vector<Handle<IKelEventHandler>> subscribers;
    Signal<KelUpdateType> ticked;
    Signal<const KelViewEventArgs&> viewEventReachedRoot;
    Signal<const std::vector<Touch>&> touched;
    Signal<const std::vector<KelMouseInput>&> mouseHeld;
    Signal<KelKeys> keyPressed;

    std::string fontFamily;     ///< Empty leaves each text its own.
    float fontFactor = 1;       ///< A factor on every text's size.
    float resolutionScale = 1;  ///< A factor on the canvas's scale.
    double lastClickTime = 0;   ///< Real seconds.
    int unlocalizedCalls = 0;
    int viewsMade = 0;
};

}  // namespace Orv
