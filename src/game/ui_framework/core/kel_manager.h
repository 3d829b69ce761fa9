#pragma once

#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_window_stack.h"
#include "game/ui_framework/tools/kel_resolution_params.h"

namespace Orv {

class ITweenAnimation;
class KelAnimationPresets;

/// The root of the UI: it carries the event bus, sends the ticks, and builds and keeps the windows.
///
/// The template of a window or item is the file of its name in `windowsFolder` or `itemsFolder`, at any depth, unless
/// `sourcesListWnd` or `sourcesListItm` names another.
class KelManager : public KelController {
public:
    std::string texturesPath;                ///< Where images find the sprites that they are given by name.
    float globalAnimationTime = 1;           ///< A factor on the time of every animation.
    float minimumDelayBetweenClicks = 0.2f;  ///< Real seconds.
    Vec2 referencedResolution = KelCommon::DeveloperResolution;
    KelWindows persistentWindows;  ///< Left open by `HideAllBut`.

    /// A subscriber that dies needs no removing.
    static void AddSubscriber(IKelEventHandler& handler);
    static void RemoveSubscriber(IKelEventHandler& handler);
    static bool CheckInstance(bool subscribing);
    static Signal<KelUpdateType>& OnUpdateEvent();
    /// The view events that reach the root: its own, and all clicks.
    static Signal<const KelViewEventArgs&>& OnUIEvent();
    static Signal<const std::vector<Touch>&>& OnTouchEvent();
    static Signal<const std::vector<KelMouseInput>&>& OnMouseEvent();
    static Signal<KelKeys>& OnInputEvent();

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Tells this manager, the subscribers and then `KelEventPostHandler`: at once, or after `delay` seconds of game time.
    void Event(KelEvent e, const KelParams& param = KelParams::Empty(), float delay = 0);
    void ManagerInputHandler(KelKeys key, bool down);

    /// False when the window is open already or cannot be built.
    bool Show(KelWindow window, const KelParams& param);
    /// Without a set-up.
    void Show(const KelWindows& windows);
    virtual void EnableOrShow(KelWindow window);
    KelController* Register(KelWindow window);
    void Unregister(KelWindow window);
    void Hide(const KelWindows& windows) { HideOrKill(true, windows); }
    void Kill(const KelWindows& windows) { HideOrKill(false, windows); }
    void HideOrKill(bool hide, const KelWindows& windows);
    void KillAllBut(const KelWindows& exceptions = {});
    void HideAllBut(const KelWindows& exceptions = {});
    void HideAllButShow(const KelWindows& targets);
    void HidePersistent();

    const KelWindowStack& WindowStack() const { return windowStack; }
    bool WindowExists(KelWindow window) const { return windowStack.Contains(window); }
    KelController* GetWindowController(KelWindow window) const { return windowStack.Get(window); }
    Vec2 GetWindowPosition(KelWindow window) const;
    /// -1 for a closed window. Later siblings are drawn on top.
    int GetWindowSiblingIndex(KelWindow window) const;
    void SetWindowSiblingIndex(KelWindow window, int index);
    static KelWindow GetParentWindowType(const KelController& controller);
    KelController* GetController(KelItem item, int index = kAnyIndex) const;
    /// Also takes a window that is of that kind itself, and logs nothing.
    KelController* FindController(KelItem item, int index = kAnyIndex) const;
    List GetTutorialController(int id) const;

    const OrderedMap<KelWindow, std::string>& SourcesDictWnd() const { return m_windowPaths; }
    const OrderedMap<KelItem, std::string>& SourcesDictItm() const { return m_itemPaths; }
    /// Null, with an error in the log, when there is none.
    std::shared_ptr<Template> GetWindowPrefab(KelWindow window) const;
    std::shared_ptr<Template> GetItemPrefab(KelItem item) const;

    ITweenAnimation* TweenService() const { return m_tweenService; }
    KelAnimationPresets* AnimPresets() const;
    const KelResolutionParams& ResolutionParameters() const { return m_resolution; }

    /// The lines of the debug label.
    void SetDebugLine(const std::string& key, std::optional<std::string> value);
    void ClearDebugLines();

protected:
    virtual void ManagerAwake() {}
    virtual void ManagerStart() {}
    /// Every frame. An override calls it first.
    virtual void Update();
    virtual void KelEventPostHandler(KelEvent e, const KelParams& param) {}
    virtual void OnWindowOpening(KelWindow window) {}
    virtual void OnWindowClosing(KelWindow window) {}
    virtual void OnWindowAnimated(KelWindow window, KelAnimationEvent e) {}

    void OnStart() override;
    void OwnEventMethod(const KelViewEventArgs& e) override;
    void ChildEventMethod(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    KelWindowStack windowStack;

private:
    /// An event that waits. Times are seconds of game time.
    struct KelDelayedEvent {
        KelEvent e;
        KelParams param;
        float delay = 0;     ///< Seconds.
        float timeLeft = 0;  ///< Seconds.
    };

    void OnCreated() final;
    void OnFrame() final { Update(); }
    void StartTicks();
    void ReportPointers();
    void RaiseDueEvents();
    void MeasureScreen();
    KelWindows OpenWindowsBut(const KelWindows& exceptions) const;
    void ShowDebugLines() const;

    ITweenAnimation* m_tweenService = nullptr;
    Engine::World* m_world = nullptr;
    OrderedMap<KelWindow, std::string> m_windowPaths;
    OrderedMap<KelItem, std::string> m_itemPaths;
    KelResolutionParams m_resolution;
    std::vector<KelDelayedEvent> m_delayedEvents;
    std::array<std::optional<Vec3>, 2> m_mouseStarts;  ///< Of the buttons that are held.
    OrderedMap<KelKeys, bool> m_reportedKeys;
    Handle<Text> m_debugLabel;
    OrderedMap<std::string, std::string> m_debugLines;
};

}  // namespace Orv
