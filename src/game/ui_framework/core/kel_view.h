#pragma once

#include <unordered_map>

#include "engine/canvas/events/handlers.h"
#include "engine/core/signal.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/ui_framework/animation/kel_animation.h"
#include "game/ui_framework/core/kel_view_state.h"
#include "game/ui_framework/core/kel_widget.h"

namespace Orv {

/// Where a view stands in the tree.
ENUM(KelViewType, Root = 0, Window = 1, Item = 2);

/// How a new animation meets a running one: it waits, plays beside it, or ends it.
ENUM(KelSuperposition, Stack = 0, Merge = 1, Break = 2);

/// The seen half of a window or item: its state, its answer to the pointer, its animations and its named widgets.
/// A state has no look but what an animation set gives it.
class KelView final : public Component, public IPointerHandler {
public:
    KelViewType type = KelViewType::Root;
    KelWindow window = KelWindow::None;
    KelItem item = KelItem::None;
    int index = 0;  ///< Among its siblings, as whoever made it counts; also staggers its animations.

    bool isEnabledOnStart = true;
    bool isSelectedOnStart = false;
    bool enableOnStart = false;
    bool disableOnStart = false;
    bool clickAfterOpen = false;  ///< Clicks itself whenever its Open set completes.
    bool isSelectable = true;
    bool isSelectedOnMouseDown = false;
    bool isSwitch = false;      ///< A second click deselects it.
    bool isRadioGroup = false;  ///< Selecting one child deselects the others.
    bool puppet = true;         ///< Follows its parent's `puppetEvents`.
    std::vector<KelViewEvent> puppetEvents{KelViewEvent::Open, KelViewEvent::Close, KelViewEvent::Enable, KelViewEvent::Disable,
                                           KelViewEvent::Kill};
    KelSuperposition superposition = KelSuperposition::Stack;
    bool animDoubling = false;  ///< One animation may wait in the queue more than once.
    bool animationBlocksInputLocal = true;
    float childrenClickInterval = 0;  ///< Real seconds.
    KelHoldMode hold;

    Signal<const KelViewEventArgs&> OnState;
    Signal<KelController&, KelAnimationEvent> OnAnimationCompleted;
    Signal<> destroyed;

    void Describe(Fields& fields) override;

    KelController& Controller() const;
    KelView* Parent() const { return m_parent.Get(); }
    const std::vector<Handle<KelView>>& Children() const { return m_children; }
    void RegisterChild(KelView& child);
    void UnregisterChild(KelView& child);
    void SetParent(KelView& parent) { m_parent = parent; }
    /// Deselects every other child.
    void ChildrenSelected(const KelView& child);

    const std::string& FullName() const { return m_fullName; }
    void SetFullName(std::string name);
    int IntID() const { return m_serial; }
    const std::string& ID() const { return m_id; }
    const std::string& ToString() const { return m_id; }

    bool IsWindow() const { return type == KelViewType::Window; }
    bool IsItem() const { return type == KelViewType::Item; }
    const KelViewState& State() const { return m_state; }
    bool IsOpened() const { return m_state.opened; }
    bool IsEnabled() const { return m_state.enabled; }
    bool IsSelected() const { return m_state.selected; }
    bool IsAnimating() const { return m_state.animating; }
    bool IsPressed() const { return m_state.pressed; }
    bool IsHolded() const { return m_state.holded; }
    bool IsHovered() const { return m_state.hovered; }
    bool IsDying() const { return m_state.dying; }
    /// Changes the state alone: no event, no animation.
    void SetIsEnabled(bool isEnabled) { m_state.enabled = isEnabled; }

    /// With `toggle`, a request for what already holds does the opposite.
    void Open(bool toggle = false) { Perform(KelViewEvent::Open, toggle); }
    void Close(bool toggle = false) { Perform(KelViewEvent::Close, toggle); }
    void Select(bool toggle = false) { Perform(KelViewEvent::Select, KelParams{true}, toggle); }
    void Deselect(bool toggle = false) { Perform(KelViewEvent::Deselect, KelParams{true}, toggle); }
    void Enable(bool toggle = false) { Perform(KelViewEvent::Enable, toggle); }
    void Disable(bool toggle = false) { Perform(KelViewEvent::Disable, toggle); }
    void EnableIf(bool condition) { condition ? Enable() : Disable(); }
    void SelectIf(bool condition) { condition ? Select() : Deselect(); }
    void Kill() { Perform(KelViewEvent::Kill); }
    /// A simulated event is performed, but its controller is not told.
    void Perform(KelViewEvent e, bool toggle = false, bool simulation = false);
    void Perform(KelViewEvent e, const KelParams& param, bool toggle = false, bool simulation = false);
    /// Press, click and release, past the input gates.
    void Click(bool simulate = false);

    void PlayAnimation(KelAnimationEvent e);
    KelAnimation* GetSet(KelAnimationEvent e);
    std::vector<KelAnimation>& Sets() { return m_sets; }
    void KillAnimations();
    void CompleteAnimations();
    void StopCyclicAnimations() { m_cyclicStarted.clear(); }
    void SetAnimationTime(KelAnimationEvent e, float time);
    void SetAnimationGlobalDelay(KelAnimationEvent e, float delay);
    void SetAnimationDelay(KelAnimationEvent e, float delay);
    void SetAnimationEase(KelAnimationEvent e, TweenEase ease);
    void SetAnimationIBDDelay(KelAnimationEvent e, float delay);
    void SetAnimationValue(KelAnimationEvent e, KelAnimation::Type stepType, Vec4 value);
    void SetAnimationValue(KelAnimationEvent e, int itemN, Vec4 value);

    std::vector<KelWidget>& Widgets() { return m_widgets; }
    /// Null when there is none; of two with one name, the later.
    KelWidget* GetWidget(const std::string& name);
    /// The same, with a line in the debug log.
    KelWidget* TryGetWidget(const std::string& name);
    void SetWidget(const std::string& name, const Value& value, bool setNativeSize = false);
    void EnableWidget(const std::string& name, bool enable = true);
    /// These take the first widget of the name, or without a name the first of all.
    void ShowWidget(const std::string& name = {}, bool enableChildren = false);
    void HideWidget(const std::string& name = {}, bool disableChildren = false);
    /// Shows or hides a widget and its children together.
    void ShowWidgetWithChildren(const std::string& name, bool show);
    void SetActiveChildren(const std::string& name, bool isActive);
    void Localize();
    void SetFont(const std::string& family, float factor);

    RectTransform& Rect() const { return RectTransform::Of(Owner()); }
    /// The extent of all widgets.
    Vec2 GetSize() const;
    /// In canvas units from the root's pivot.
    Vec2 GetScreenPosition() const;

    void OnPointerEnter(const PointerState& event) override;
    void OnPointerExit(const PointerState& event) override;
    void OnPointerDown(const PointerState& event) override;
    void OnPointerUp(const PointerState& event) override;
    void OnPointerClick(const PointerState& event) override;

private:
    friend class KelAnimation;
    friend class KelController;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    bool Accepts(KelViewEvent e);
    void ChangeState(KelViewEvent e);
    void PassToPuppets(KelViewEvent e, const KelParams& param);
    void FollowUp(KelViewEvent e, bool simulation);
    void Destroy();

    bool IsLive() const { return m_state.opened && m_state.enabled; }
    void Hover(bool isOver);
    bool PassesGates(std::string_view handler);
    bool BlocksAnimation() const;
    bool ParentClickPermission() const;
    bool ChildrenClickIntervalPermission();
    void OnHoverTick();

    bool IsClosingWindow() const { return IsWindow() && m_state.closing; }
    void AddAnimationToQueue(KelAnimationEvent e);
    void LaunchAnimationFromQueue();
    void RestartCyclicSets();
    void AnimationSetCallBack(KelAnimationEvent e);
    bool PostAnimationEffects(KelAnimationEvent e);
    void KillTweens();

    KelWidget* WidgetOrWarn(const std::string& name);
    KelWidget* FirstWidget(const std::string& name);

    Handle<KelController> m_controller;
    Handle<KelView> m_parent;
    std::vector<Handle<KelView>> m_children;
    KelViewState m_state;
    std::string m_fullName;
    std::string m_id;
    int m_serial = 0;  ///< 0 until it is created.

    std::vector<KelAnimation> m_sets;
    std::vector<KelAnimationEvent> m_queue;
    std::vector<KelAnimationEvent> m_cyclicStarted;
    std::vector<int> m_tweens;

    std::vector<KelWidget> m_widgets;
    std::unordered_map<std::string, KelWidget*> m_widgetsByName;

    Subscription m_hoverTicks;
    double m_hoverStartTime = 0;      ///< Real seconds.
    double m_lastChildClickTime = 0;  ///< Real seconds.
};

}  // namespace Orv
