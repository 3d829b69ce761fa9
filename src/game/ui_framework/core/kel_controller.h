#pragma once

#include "engine/scene/template.h"
#include "game/ui_framework/core/kel_signals.h"
#include "game/ui_framework/core/kel_view.h"
#include "game/ui_framework/core/ui_component_base.h"

namespace Engine {
class CanvasSystem;
class World;
struct Touch;
}  // namespace Engine

namespace Orv {

class IUI;
struct KelResolutionParams;

/// The logic half of a window or item, beside its `KelView`. Controllers form a tree up which view events climb.
///
/// Its life: `OnAwake` inside the call that makes it; in its first frame `OnStart`, `OnSetup` with all that `Setup` was given so
/// far, `Init`, and the opening of its view; `Teardown` at the end. Overrides of `Inject`, `Teardown` and `KelEventHandler` call
/// their base.
class KelController : public UIComponentBase, public virtual IKelEventHandler {
public:
    using List = std::vector<Handle<KelController>>;
    static constexpr int kAnyIndex = -1;

    /// What the view does not report to this controller.
    std::vector<KelViewEvent> ignoreEvents;
    /// Seconds of hovering at which `OnViewHover` and `OnChildMouseHover` come, and whether each is armed.
    OrderedMap<float, bool> hoverTimes;

    void Inject(Container& services) override;

    /// Kept until the first frame, when all calls so far reach `OnSetup` as one.
    virtual void Setup(const KelParams& param);
    /// A second way in, for screens and their callers.
    virtual void Set(const KelParams& param) {}
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    bool IsStarted() const { return m_isStarted; }
    bool IsSetup() const { return m_isSetup; }

    KelView& View() const;
    void SetWidget(const std::string& name, const Value& value) const { View().SetWidget(name, value); }
    void EnableWidget(const std::string& name, bool enable = true) const { View().EnableWidget(name, enable); }
    KelWidget* GetWidget(const std::string& name) const { return View().GetWidget(name); }
    bool ViewIsOwn(const KelView& view) const { return &view == &View(); }
    const std::string& ID() const { return View().ID(); }
    std::string ToString() const { return Owner().Name(); }

    /// Makes a child below `parent`, or else below this object. A kind without a template throws.
    KelController& AddChild(KelItem type, const Placement& parent = {}, const std::string& name = {});
    /// Null for a null template.
    KelController* AddChild(const std::shared_ptr<Template>& source, const Placement& parent = {}, const std::string& name = {});
    /// `AddChild`, the view's index and `Setup` in one.
    KelController& AddItem(KelItem type, const Placement& parent, int index, const KelParams& param);
    /// Makes them one a frame.
    void AddChildren(int count, KelItem type, std::function<void(KelController&)> doWithChild = {},
                     Handle<SceneObject> parent = {});
    /// Kills the views of all descendants of a kind.
    void KillChildren(KelItem type);
    /// Takes a controller from its parent without moving its object.
    void AdoptChild(KelController* child);
    void RegisterChild(KelController& child);
    void UnregisterChild(KelController& child);

    KelController* Parent() const { return m_parent.Get(); }
    const List& Children() const { return m_children; }
    int Count() const { return static_cast<int>(m_children.size()); }
    /// Direct children answer before deeper ones; null when nothing matches.
    KelController* GetChild(KelItem type, int index = kAnyIndex) const;
    KelController* GetChild(int index) const;
    /// All descendants.
    List GetChildren() const;
    /// The descendants of a kind; `None` is any.
    List FilterChildren(KelItem type, int index = kAnyIndex) const;
    bool IsParentOf(const KelController& controller, bool includeNested = true) const;

    /// The bus; a window is on it anyway.
    void EnableEvents(bool enable = true);
    void EnableViewEvents(bool enable = true);
    void EnableChildEvents(bool enable = true) { m_receivesChildEvents = enable; }
    /// These start the calls of `UpdateEventHandler`, `InputHandler`, `MouseEventHandler`, `TouchEventHandler` and
    /// `UIEventHandler`.
    void EnableUpdate(bool enable = true, bool toggle = false);
    void EnableInput(bool enable = true);
    void EnableMouse(bool enable = true);
    void EnableTouch(bool enable = true);
    void EnableGUIEvents(bool enable = true);
    /// Lets the view report MouseIn, MouseOut and MouseHover.
    void EnableHover();
    bool Ignores(KelViewEvent e) const;
    void ResetHoverTimes();

    /// With `initial`, the position counts from the parent's middle wherever the anchors lie.
    void SetPosition(Vec2 position, bool initial = false);
    void SetPositionSimple(Vec2 position) { Rect().SetAnchoredPosition(position); }

    /// Whether this is the control of a step of the tutorial.
    virtual bool AnswersTutorialStep(int id) const { return false; }

protected:
    void OnCreated() override;
    void OnFirstFrame() final;
    void OnDestroyed() final { Teardown(); }

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnSetup(const KelParams& param) {}
    virtual void Init() {}
    virtual void InitSteam() {}
    virtual void InitNonSteam() {}
    virtual void Teardown();
    /// After `AddChild` has made it.
    virtual void OnChildAdded(KelController& child) {}
    /// Before its parent forgets this controller.
    virtual void OnUnregistering() {}

    virtual void OwnEventMethod(const KelViewEventArgs& e);
    virtual void OnViewHover(float time) {}
    virtual void OnViewOpen() {}
    virtual void OnViewClose() {}
    virtual void OnViewSelect(const KelViewEventArgs& e) {}
    virtual void OnViewDeselect() {}
    virtual void OnViewActivate() {}
    virtual void OnViewDeactivate() {}
    virtual void OnViewMouseDown(const KelViewEventArgs& e) {}
    virtual void OnViewHold() {}
    virtual void OnViewMouseUp() {}
    virtual void OnViewClick(const KelViewEventArgs& e) {}
    virtual void OnViewDestroy() {}
    virtual void OnViewMouseIn() {}
    virtual void OnViewMouseOut() {}

    virtual void ChildEventMethod(const KelViewEventArgs& e);
    virtual void OnChildOpen(const KelViewEventArgs& e) {}
    virtual void OnChildClose(const KelViewEventArgs& e) {}
    virtual void OnChildSelect(const KelViewEventArgs& e, bool selected) {}
    virtual void OnChildDeselect(const KelViewEventArgs& e) {}
    virtual void OnChildActivate(const KelViewEventArgs& e) {}
    virtual void OnChildDeactivate(const KelViewEventArgs& e) {}
    virtual void OnChildMouseIn(const KelViewEventArgs& e) {}
    virtual void OnChildMouseOut(const KelViewEventArgs& e) {}
    virtual void OnChildMouseDown(const KelViewEventArgs& e) {}
    virtual void OnChildMouseUp(const KelViewEventArgs& e) {}
    virtual void OnChildMouseHover(const KelViewEventArgs& e) {}
    virtual void OnChildMouseHold(const KelViewEventArgs& e) {}
    virtual void OnChildClick(const KelViewEventArgs& e) {}
    virtual void OnChildDestroy(const KelViewEventArgs& e) {}

    virtual void InputHandler(KelKeys key) {}
    virtual void UIEventHandler(const KelViewEventArgs& e) {}
    virtual void UpdateEventHandler(KelUpdateType type) {}
    virtual void MouseEventHandler(const std::vector<KelMouseInput>& input) {}
    virtual void TouchEventHandler(const std::vector<Touch>& touches) {}
    /// A set of this view, or of one below it, has completed.
    virtual void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {}
    virtual void OnResolutionChange(const KelResolutionParams& param) {}
    virtual void OnWindowOpened(KelWindow window) {}
    virtual void OnWindowClosed(KelWindow window) {}

    IUI* ui = nullptr;  ///< Null where the game's services do not run.

private:
    bool IsRoot() const { return View().type == KelViewType::Root; }
    void RunStep(std::string_view name, const std::function<void()>& step) const;
    void OnViewEvent(const KelViewEventArgs& e);
    void OnViewAnimationCompletedHandler(KelController& controller, KelAnimationEvent e);
    std::optional<float> DisarmHoverTime(float time);
    KelController* FindChild(const std::function<bool(const KelView&)>& matches) const;
    Routine AddOneAFrame(int count, KelItem type, std::function<void(KelController&)> doWithChild, Handle<SceneObject> parent);

    mutable Handle<KelView> m_view;
    const CanvasSystem* m_canvas = nullptr;  ///< The world's, which measures the screen.
    Handle<KelController> m_parent;
    List m_children;
    std::optional<KelParams> m_earlySetup;
    bool m_isStarted = false;
    bool m_isSetup = false;
    bool m_isUpdating = false;
    bool m_receivesChildEvents = false;
};

}  // namespace Orv
