/*
 * Takes a view from creation through its events to its destruction. OnCreated numbers it, names it
 * and hangs it in the tree. The longer Perform then handles a request in a fixed order: Accepts
 * may refuse it, ChangeState records it, the animation of the same name starts, the controller's
 * listeners hear of it, puppets get it, and FollowUp raises the events that come of it. Handlers
 * may change the tree on the way, so the loops that perform events on children walk copies of the
 * list.
 */
#include "game/ui_framework/core/kel_view.h"

#include "engine/assets/fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_shared_state.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_layout.h"

namespace Orv {

void KelView::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("window", window);
    fields.Optional("item", item);
    fields.Optional("index", index);
    fields.Optional("parent", m_parent);
    fields.Optional("isEnabledOnStart", isEnabledOnStart);
    fields.Optional("isSelectedOnStart", isSelectedOnStart);
    fields.Optional("enableOnStart", enableOnStart);
    fields.Optional("disableOnStart", disableOnStart);
    fields.Optional("clickAfterOpen", clickAfterOpen);
    fields.Optional("isSelectable", isSelectable);
    fields.Optional("isSelectedOnMouseDown", isSelectedOnMouseDown);
    fields.Optional("isSwitch", isSwitch);
    fields.Optional("isRadioGroup", isRadioGroup);
    fields.Optional("puppet", puppet);
    fields.Optional("puppetEvents", puppetEvents);
    fields.Optional("superposition", superposition);
    fields.Optional("animDoubling", animDoubling);
    fields.Optional("animationBlocksInputLocal", animationBlocksInputLocal);
    fields.Optional("childrenClickInterval", childrenClickInterval);
    fields.Optional("hold", hold);
    m_sets = KelAnimation::ReadSets(fields, this);
}

void KelView::OnCreated() {
    // The controller calls this too, in case it comes first on the object.
    if (m_serial != 0) return;
    // Raised before it is read, so the first view gets 1 and 0 keeps meaning not yet created.
    m_serial = ++KelSharedState::Get().viewsMade;
    m_state.enabled = isEnabledOnStart;
    m_widgets = KelTools::GetFreeWidgets(Owner());
    // The map points into m_widgets, so adding or removing widgets there later would leave its
    // pointers dangling.
    for (KelWidget& widget : m_widgets) m_widgetsByName[widget.Name()] = &widget;

    // A parent set through the fields wins over the one found in the scene; a root looks for none.
    if (!m_parent && type != KelViewType::Root) m_parent = KelTools::GetParentObject<KelView>(Owner());
    // Needs the serial, which goes into the id: view 7 named Shop under Root becomes (V-7:
    // Root/Shop).
    SetFullName(m_parent ? m_parent->FullName() + '/' + Owner().Name() : Owner().Name());
    if (m_parent) m_parent->RegisterChild(*this);
    m_controller = Owner().GetOrAddComponent<KelController>();
}

void KelView::OnFirstFrame() {
    Localize();
    const KelSharedState& shared = KelSharedState::Get();
    if (!shared.fontFamily.empty() && KelManager::GetParentWindowType(Controller()) != KelWindow::Clans) {
        SetFont(shared.fontFamily, shared.fontFactor);
    }
    for (const KelAnimation& set : m_sets) {
        if (set.autoLaunch) PlayAnimation(set.evnt);
    }
}

void KelView::OnDestroyed() {
    // After Destroy the parent no longer lists this view and the erase finds nothing, where
    // UnregisterChild would warn.
    if (m_parent) std::erase(m_parent->m_children, this);
    m_hoverTicks.End();
    KillTweens();
    destroyed.Emit();
}

KelController& KelView::Controller() const {
    return m_controller ? *m_controller : Owner().GetOrAddComponent<KelController>();
}

void KelView::SetFullName(std::string name) {
    m_fullName = std::move(name);
    m_id = fmt::format("(V-{}: {})", m_serial, m_fullName);
}

void KelView::RegisterChild(KelView& child) {
    m_children.emplace_back(child);
    child.SetParent(*this);
    KelDebug::Log(KelDebug::Source::Registration, *this, "child №{0} registered: {1}", m_children.size() - 1, child);
}

void KelView::UnregisterChild(KelView& child) {
    constexpr auto kSource = KelDebug::Source::Registration;
    if (std::erase(m_children, &child) == 0) {
        KelDebug::Warning(kSource, *this, "You are trying to unregister view {0}, but it is not a child", child);
    } else {
        KelDebug::Log(kSource, *this, "view unregistered: {0} (children left: {1})", child, m_children.size());
    }
}

void KelView::ChildrenSelected(const KelView& child) {
    for (const auto& other : std::vector(m_children)) {
        if (other && other != &child) other->Perform(KelViewEvent::Deselect);
    }
}

void KelView::Perform(KelViewEvent e, bool toggle, bool simulation) {
    Perform(e, KelParams::Empty(), toggle, simulation);
}

void KelView::Perform(KelViewEvent e, const KelParams& param, bool toggle, bool simulation) {
    if (!Accepts(e)) return;
    // A state that already holds is left alone or, with toggle, reversed: Select (2) on a selected
    // view becomes Deselect (3). Close is exempt and goes on even when it holds.
    if (e != KelViewEvent::Close && m_state.Holds(e)) {
        if (toggle) Perform(KelTools::GetInverseViewEvent(e), param, true);
        return;
    }
    param.AddIf(simulation, true);
    ChangeState(e);
    if (const auto animation = ParseEnum<KelAnimationEvent>(EnumName(e))) PlayAnimation(*animation);
    if (!simulation && !Controller().Ignores(e)) OnState.Emit({Controller(), e, param});
    PassToPuppets(e, param);
    FollowUp(e, simulation);
}

bool KelView::Accepts(KelViewEvent e) {
    if (m_state.dying || IsClosingWindow()) return false;
    // Must come before the activity test below: a completed Disable may have switched the object
    // off, and Enable would then be refused.
    if (e == KelViewEvent::Enable) Owner().SetActive(true);
    // A window that has left the registry must go, shown or not.
    return Owner().IsActive() || e == KelViewEvent::Kill || (e == KelViewEvent::Close && IsWindow());
}

void KelView::ChangeState(KelViewEvent e) {
    m_state.Apply(e);
    if (e == KelViewEvent::MouseDown) hold.Activate(Time::Now());
    if (e == KelViewEvent::MouseOut) m_hoverTicks.End();
    if (e != KelViewEvent::MouseIn) return;
    m_hoverStartTime = Time::Real();
    // Subscribes only when a hold or a hover listener needs the ticks. The callback keeps a bare
    // this, so the subscription must end with the view, as Destroy and OnDestroyed see to.
    if (hold.enabled || !Controller().Ignores(KelViewEvent::MouseHover)) {
        m_hoverTicks = KelManager::OnUpdateEvent().Subscribe([this](KelUpdateType) { OnHoverTick(); });
    }
}

void KelView::PassToPuppets(KelViewEvent e, const KelParams& param) {
    if (std::ranges::find(puppetEvents, e) == puppetEvents.end()) return;
    for (const auto& child : std::vector(m_children.rbegin(), m_children.rend())) {
        if (child && child->puppet && child->Controller().IsStarted()) child->Perform(e, param);
    }
}

void KelView::FollowUp(KelViewEvent e, bool simulation) {
    if (e == KelViewEvent::Open) {
        if (enableOnStart) Enable();
        if (disableOnStart) Disable();
        // Simulated, so the starting selection changes state and look without telling this view's
        // controller.
        if (isSelectedOnStart) Perform(KelViewEvent::Select, false, true);
    } else if (e == KelViewEvent::Select) {
        if (m_parent && m_parent->isRadioGroup) m_parent->ChildrenSelected(*this);
    } else if (e == (isSelectedOnMouseDown ? KelViewEvent::MouseDown : KelViewEvent::Click)) {
        // Toggle is on here, so on a selected switch Select turns into Deselect; a selected view
        // that is no switch is left as it is.
        if (isSelectable && (!IsSelected() || isSwitch)) Perform(KelViewEvent::Select, true, simulation);
    } else if (e == KelViewEvent::Kill) {
        if (!Owner().IsActive()) Destroy();
    }
}

void KelView::Destroy() {
    // Set first, so that Accepts refuses whatever event the steps below might bring.
    m_state.dying = true;
    if (m_parent) m_parent->UnregisterChild(*this);
    m_hoverTicks.End();
    m_cyclicStarted.clear();
    for (KelAnimation& set : m_sets) set.Clear();
    // Each child takes itself out of m_children through UnregisterChild, so the loop needs a copy.
    for (const auto& child : std::vector(m_children.rbegin(), m_children.rend())) {
        if (child) child->Destroy();
    }
    Owner().Destroy();
}

}  // namespace Orv
