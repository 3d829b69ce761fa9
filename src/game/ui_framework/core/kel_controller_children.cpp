/*
 * Builds, links and searches the tree of controllers. A child starts as a copy of a template,
 * which is named, injected and created before `OnChildAdded` hears of it. A link has two ends, the
 * entry in the parent's list and the child's handle to its parent. `RegisterChild` sets both,
 * while `UnregisterChild` takes out only the entry. The searches walk the lists downwards and
 * never use the handles.
 */
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {

KelController* KelController::AddChild(const std::shared_ptr<Template>& source, const Placement& parent,
                                       const std::string& name) {
    if (!source) return nullptr;
    // A placement without a parent is replaced whole by one below this object.
    const Assembly copy(*source, parent.parent ? parent : Placement(Owner()));
    if (!name.empty()) copy.Root().SetName(name);
    try {
        // The UI outlives scenes, but what it shows needs the services of the present one.
        copy.Inject(Container::Active());
    } catch (...) {
        // Without this the half-made copy would stay behind when a service is missing.
        copy.Root().Destroy();
        throw;
    }
    // A template whose created object has no controller also gives null, and `OnChildAdded` is
    // then skipped.
    auto* child = copy.Create().GetComponent<KelController>();
    if (child) OnChildAdded(*child);
    return child;
}

KelController& KelController::AddChild(KelItem type, const Placement& parent, const std::string& name) {
    KelController* child = AddChild(KelGUI::GetPrefab(type), parent, name);
    if (!child) throw DataError(fmt::format("{} cannot make an item of kind {}", Owner().Path(), type));
    return *child;
}

KelController& KelController::AddItem(KelItem type, const Placement& parent, int index, const KelParams& param) {
    KelController& child = AddChild(type, parent);
    // The index comes after `AddChild`, so `OnAwake` and `OnChildAdded` run before it is set,
    // while `OnSetup` waits for the first frame and finds it in place.
    child.View().index = index;
    child.Setup(param);
    return child;
}

void KelController::AddChildren(int count, KelItem type, std::function<void(KelController&)> doWithChild,
                                Handle<SceneObject> parent) {
    Start(AddOneAFrame(count, type, std::move(doWithChild), std::move(parent)));
}

// The arguments are taken by value because the routine outlives the call that started it. A count
// of zero or less makes nothing.
Routine KelController::AddOneAFrame(int count, KelItem type, std::function<void(KelController&)> doWithChild,
                                    Handle<SceneObject> parent) {
    constexpr float kPause = 0.001f;
    while (count-- > 0) {
        KelController& child = AddChild(type, parent);
        if (doWithChild) doWithChild(child);
        co_await Seconds(kPause);
    }
}

void KelController::KillChildren(KelItem type) {
    // The list is a copy, so taking children out of their parents does not disturb the loop.
    for (const auto& child : FilterChildren(type)) {
        child->View().Kill();
        // One that has not had its first frame does not hear its view yet.
        if (child->m_parent) child->m_parent->UnregisterChild(*child);
    }
}

void KelController::AdoptChild(KelController* child) {
    if (!child) return;
    child->m_parent->UnregisterChild(*child);
    RegisterChild(*child);
}

// Does not check whether the child is listed already, so it must leave its old parent first, as in
// `AdoptChild`.
void KelController::RegisterChild(KelController& child) {
    m_children.emplace_back(child);
    child.m_parent = this;
    KelDebug::Log(KelDebug::Source::Registration, View(), "controller registered {0} (child N{1})", child, Count() - 1);
}

void KelController::UnregisterChild(KelController& child) {
    // Makes a second call harmless: `OnUnregistering` runs once even when both the kill event and
    // `KillChildren` come here.
    if (!IsParentOf(child, false)) return;
    child.OnUnregistering();
    std::erase(m_children, &child);
}

KelController* KelController::FindChild(const std::function<bool(const KelView&)>& matches) const {
    for (const auto& child : m_children) {
        if (matches(child->View())) return child.Get();
    }
    // Goes through one child's whole subtree before the next child's, so a great-grandchild below
    // the first child wins over a grandchild below the second.
    for (const auto& child : m_children) {
        if (KelController* found = child->FindChild(matches)) return found;
    }
    return nullptr;
}

KelController* KelController::GetChild(KelItem type, int index) const {
    return FindChild([&](const KelView& view) { return view.item == type && (index == kAnyIndex || view.index == index); });
}

// Here -1 is compared like any other index and is not a wildcard.
KelController* KelController::GetChild(int index) const {
    return FindChild([&](const KelView& view) { return view.index == index; });
}

KelController::List KelController::GetChildren() const {
    List all = m_children;
    for (const auto& child : m_children) std::ranges::move(child->GetChildren(), std::back_inserter(all));
    return all;
}

KelController::List KelController::FilterChildren(KelItem type, int index) const {
    List matches = GetChildren();
    std::erase_if(matches, [&](const auto& child) {
        return (type != KelItem::None && child->View().item != type) || (index != kAnyIndex && child->View().index != index);
    });
    return matches;
}

bool KelController::IsParentOf(const KelController& controller, bool includeNested) const {
    return std::ranges::any_of(
        m_children, [&](const auto& child) { return child == &controller || (includeNested && child->IsParentOf(controller)); });
}

}  // namespace Orv
