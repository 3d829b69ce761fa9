/*
 * Builds, finds and closes the UI's windows, with windowStack as the record of what is open.
 * Register loads a template, adds it under the root, enters its controller in the stack and then
 * announces it. HideOrKill goes the other way and takes the window off the stack before its view
 * closes. The bulk methods work out a list of windows first and hand it to Hide, Kill or Show. The
 * searches walk the stack in order and pass over controllers that have died.
 */
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_layout.h"

namespace Orv {
namespace {

template <class Id>
std::shared_ptr<Template> LoadPrefab(Resources& resources, const OrderedMap<Id, std::string>& paths, Id id,
                                     std::string_view complaint, bool keep) {
    const std::string* path = paths.Find(id);
    std::shared_ptr<Template> prefab;
    if (path) prefab = keep ? resources.TryLoad<Template>(*path) : resources.TryRead<Template>(*path);
    // An id without a path and a path that fails to load end alike: the complaint is logged with
    // the id, and the result is null.
    if (!prefab) KelDebug::Error(KelDebug::Source::Manager, complaint, id);
    return prefab;
}

}  // namespace

std::shared_ptr<Template> KelManager::GetWindowPrefab(KelWindow window) const {
    // A window is made once and lives until it is killed, so its tree is not kept beside it: the hangar's windows go
    // with the hangar.
    return LoadPrefab(m_world->GetResources(), m_windowPaths, window, "window '{0}' not found", false);
}

std::shared_ptr<Template> KelManager::GetItemPrefab(KelItem item) const {
    return LoadPrefab(m_world->GetResources(), m_itemPaths, item, "item prefab with controller of type '{0}' not found", true);
}

bool KelManager::Show(KelWindow window, const KelParams& param) {
    // A window that is already open is not set up again, and its new params are ignored. For a new
    // one, Setup follows Register, so handlers of WindowOpened meet the controller before it has
    // its params.
    KelController* controller = WindowExists(window) ? nullptr : Register(window);
    if (controller) controller->Setup(param);
    return controller != nullptr;
}

void KelManager::Show(const KelWindows& windows) {
    for (KelWindow window : windows) {
        // Asked afresh for each window, since a handler of an earlier opening may have opened this
        // one. It also passes over a window listed twice.
        if (!WindowExists(window)) Register(window);
    }
}

void KelManager::EnableOrShow(KelWindow window) {
    // This goes to the overload for lists, so a window opened here gets no Setup.
    WindowExists(window) ? windowStack.At(window)->View().Enable() : Show(window);
}

KelController* KelManager::Register(KelWindow window) {
    const auto prefab = GetWindowPrefab(window);
    if (!prefab) return nullptr;
    // Called once the template is there but before the controller exists. AddChild can still fail
    // after it, so this hook alone does not mean that the window opened.
    OnWindowOpening(window);
    KelController* controller = AddChild(prefab);
    if (!controller) return nullptr;
    // Entered before the hook and the event below, so their handlers can already find the window
    // in the stack.
    windowStack.Add(*controller);
    KelDebug::Log(KelDebug::Source::Registration, "reg: {0}, stack: {1}", controller->View().window, windowStack.size());
    OnWindowOpened(window);
    Event(KelEvent::WindowOpened, PackEvent(WindowOpenedEvent{.window = window, .controller = controller}));
    return controller;
}

void KelManager::Unregister(KelWindow window) {
    // Only the record goes; closing the view is left to the caller.
    windowStack.Erase(window);
    KelDebug::Log(KelDebug::Source::Registration, "unreg: {0}, stack: {1}", window, windowStack.size());
}

void KelManager::HideOrKill(bool hide, const KelWindows& windows) {
    for (KelWindow window : windows) {
        if (!WindowExists(window)) continue;
        // Held by a handle, since the hook or the kill may destroy the controller, and the handle
        // can then be tested for null.
        const Handle<KelController> controller = windowStack.At(window);
        OnWindowClosing(window);
        // Off the stack before the view closes, so whoever reacts to the closing finds the window
        // gone and may show it anew.
        Unregister(window);
        if (controller) controller->View().Perform(hide ? KelViewEvent::Close : KelViewEvent::Kill);
        OnWindowClosed(window);
        Event(KelEvent::WindowClosed, PackEvent(WindowClosedEvent{.window = window, .controller = controller}));
    }
}

// The result is a list of its own, which HideOrKill can walk while it shrinks the stack.
KelWindows KelManager::OpenWindowsBut(const KelWindows& exceptions) const {
    KelWindows windows = windowStack.Keys();
    std::erase_if(windows, [&](KelWindow window) { return exceptions.Contains(window); });
    return windows;
}

void KelManager::KillAllBut(const KelWindows& exceptions) {
    Kill(OpenWindowsBut(exceptions));
}

// Persistent windows are spared as if they were named in the exceptions. With A, B and C open, A
// excepted and B persistent, only C is hidden.
void KelManager::HideAllBut(const KelWindows& exceptions) {
    KelWindows windows = OpenWindowsBut(exceptions);
    std::erase_if(windows, [&](KelWindow window) { return persistentWindows.Contains(window); });
    Hide(windows);
}

// A target that is already open is spared by the first call and passed over by the second, so it
// is not rebuilt.
void KelManager::HideAllButShow(const KelWindows& targets) {
    HideAllBut(targets);
    Show(targets);
}

void KelManager::HidePersistent() {
    KelWindows windows = windowStack.Keys();
    std::erase_if(windows, [&](KelWindow window) { return !persistentWindows.Contains(window); });
    Hide(windows);
}

// A closed window gives (0, 0), as does one that lies at that position; WindowExists tells them
// apart.
Vec2 KelManager::GetWindowPosition(KelWindow window) const {
    const auto controller = windowStack.ValueOr(window, {});
    return controller ? controller->Rect().LocalPosition() : Vec2(0);
}

int KelManager::GetWindowSiblingIndex(KelWindow window) const {
    const auto controller = windowStack.ValueOr(window, {});
    return controller ? controller->Owner().SiblingIndex() : -1;
}

void KelManager::SetWindowSiblingIndex(KelWindow window, int index) {
    if (const auto controller = windowStack.ValueOr(window, {})) controller->Owner().SetSiblingIndex(index);
}

// Climbs from parent to parent until it meets a window: for an item inside an item of a window,
// that is the third call. With no window above, the answer is None.
KelWindow KelManager::GetParentWindowType(const KelController& controller) {
    if (controller.View().IsWindow()) return controller.View().window;
    const auto* above = KelTools::GetParentObject<KelController>(controller.Owner());
    return above ? GetParentWindowType(*above) : KelWindow::None;
}

KelController* KelManager::GetController(KelItem item, int index) const {
    for (const auto& [window, controller] : windowStack) {
        if (!controller) continue;
        // The first window in stack order with a match decides, even if later windows hold the
        // same item.
        if (const List matches = controller->FilterChildren(item, index); !matches.empty()) return matches.front().Get();
    }
    KelDebug::Log(KelDebug::Source::Manager, "no controller found {0} {1}", item, index);
    return nullptr;
}

KelController* KelManager::FindController(KelItem item, int index) const {
    for (const auto& [window, controller] : windowStack) {
        if (!controller) continue;
        // A window of the wanted kind is taken before its children are searched, and the index
        // plays no part for it.
        if (controller->View().item == item) return controller.Get();
        if (KelController* child = controller->GetChild(item, index)) return child;
    }
    return nullptr;
}

KelController::List KelManager::GetTutorialController(int id) const {
    List controls;
    for (const auto& [window, controller] : windowStack) {
        if (!controller) continue;
        // Candidates are gathered first and filtered below, so the result keeps stack order, with
        // a window ahead of its children.
        controls.push_back(controller);
        std::ranges::move(controller->GetChildren(), std::back_inserter(controls));
    }
    std::erase_if(controls, [id](const auto& control) { return !control->AnswersTutorialStep(id); });
    return controls;
}

}  // namespace Orv
