#pragma once

#include "engine/core/object.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/page.h"
#include "game/ui_framework/core/kel_event.h"
#include "game/ui_framework/core/kel_params.h"
#include "game/ui_framework/core/kel_window_stack.h"

namespace Orv {

class KelController;
struct KelResolutionParams;

/// The game's pages as the screens see them: which one is up, what the game offers, the way to another page or back, and the
/// UI events that the windows tell each other.
class IPageManager : public virtual Object {
public:
    /// From the load of a battle map until the next hangar.
    virtual bool IsBattle() const = 0;
    virtual bool BattleUIInited() const = 0;
    virtual bool IsEndBattle() const = 0;
    virtual bool IsGamepad() const = 0;
    virtual bool IsTutorial() const = 0;
    /// Whether the game has the window of a page. A button that leads to another page is not shown.
    virtual bool IsOffered(BKPage page) const = 0;
    virtual bool IsOffered(KelWindow window) const = 0;
    /// At once, past the requests that wait. `KelEvent::LayoutRequest` is the way that queues.
    virtual void Layout(BKPage page, const KelParams& param = {}) = 0;
    /// What every back button does.
    virtual void NavigateBack() = 0;
    /// Tells the windows and the UI's services: at once, or after `delay` seconds of game time.
    virtual void Event(KelEvent e, const KelParams& param = KelParams::Empty(), float delay = 0) = 0;

    virtual bool WindowExists(KelWindow window) const = 0;
    virtual void Hide(const KelWindows& windows) = 0;
    /// Its place among the canvas's windows; -1 for one that is not there.
    virtual int GetWindowSiblingIndex(KelWindow window) const = 0;
    virtual void SetWindowSiblingIndex(KelWindow window, int index) = 0;
    /// Null for a window that is not there.
    virtual KelController* GetWindowController(KelWindow window) const = 0;
    /// The screen's size as the windows are laid out for it.
    virtual const KelResolutionParams& ResolutionParameters() const = 0;
    /// The size that the windows were drawn for, in canvas units.
    virtual Vec2 ReferencedResolution() const = 0;
};

}  // namespace Orv
