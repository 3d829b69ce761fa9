/*
 * Wakes the UI root, reads its settings and drives its frame. Describe fills the fields, Inject
 * fetches the services, and OnCreated then makes this manager the shared one, unless another holds
 * that place. OnStart measures the screen before the root view opens. The frame update compares
 * the screen with the stored size, reports pointers and raises delayed events that are due. View
 * events that reach the root go on to the static UI signal.
 */
#include "game/ui_framework/core/kel_manager.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/animation/kel_animation_presets.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_shared_state.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

/// The files of a folder that are named for an enumerator, and over them the entries of a table.
template <NamedEnum E>
OrderedMap<E, std::string> ReadSources(Fields& fields, std::string_view folderField, std::string_view tableField) {
    OrderedMap<E, std::string> paths;
    if (std::string folder; fields.Optional(folderField, folder)) {
        // Fields are read before Inject, so the folders are listed from the running world.
        for (const std::string& path : Resources::Current().List(folder)) {
            // The text after the last slash must be an enumerator's name: "ui/windows/Lobby" is
            // tried as "Lobby". In a path without a slash, rfind gives npos and adding 1 wraps to
            // 0, so the whole path is tried. Files that match no enumerator are skipped.
            if (const auto id = ParseEnum<E>(path.substr(path.rfind('/') + 1))) paths.Set(*id, path);
        }
    }
    if (OrderedMap<E, std::string> table; fields.Optional(tableField, table)) {
        for (const auto& [id, path] : table) paths.Set(id, path);
    }
    return paths;
}

}  // namespace

void KelManager::Describe(Fields& fields) {
    fields.Optional("texturesPath", texturesPath);
    fields.Optional("globalAnimationTime", globalAnimationTime);
    fields.Optional("minimumDelayBetweenClicks", minimumDelayBetweenClicks);
    fields.Optional("referencedResolution", referencedResolution);
    fields.Optional("persistentWindows", static_cast<std::vector<KelWindow>&>(persistentWindows));
    fields.Optional("debugLabel", m_debugLabel);
    m_windowPaths = ReadSources<KelWindow>(fields, "windowsFolder", "sourcesListWnd");
    m_itemPaths = ReadSources<KelItem>(fields, "itemsFolder", "sourcesListItm");
}

void KelManager::Inject(Container& services) {
    KelController::Inject(services);
    // The tween service may be absent, which leaves TweenService() null; the world is required.
    m_tweenService = services.TryGet<ITweenAnimation>();
    m_world = &services.Get<World>();
}

void KelManager::OnCreated() {
    // A second manager destroys its own object and returns before it touches the shared pointer,
    // the ticks or ManagerAwake, so the first stays in charge.
    if (KelGUI::ManagerExists()) return Owner().Destroy();
    m_world->KeepAcrossScenes(Owner());
    KelGUI::SetManager(*this);
    EnableUpdate();
    StartTicks();
    // The UI's debug settings are one for all the UI's static members, and load once, as the manager wakes.
    KelDebug::GetInstance();
    ManagerAwake();
}

void KelManager::OnStart() {
    MeasureScreen();
    View().Open();
    ManagerStart();
}

void KelManager::Update() {
    if (m_world->Get<CanvasSystem>().ScreenSize() != m_resolution.current) {
        // Stored before the event goes out, so a handler that asks for ResolutionParameters gets
        // the new size.
        MeasureScreen();
        Event(KelEvent::ResolutionChanged, PackEvent(ResolutionChangedEvent{.resolution = m_resolution}));
    }
    ReportPointers();
    RaiseDueEvents();
}

void KelManager::MeasureScreen() {
    m_resolution = {m_world->Get<CanvasSystem>().ScreenSize(), referencedResolution, GetComponent<Canvas>(), true};
}

KelAnimationPresets* KelManager::AnimPresets() const {
    return GetComponent<KelAnimationPresets>();
}

void KelManager::OwnEventMethod(const KelViewEventArgs& e) {
    KelController::OwnEventMethod(e);
    OnUIEvent().Emit(e);
}

void KelManager::ChildEventMethod(const KelViewEventArgs& e) {
    KelController::ChildEventMethod(e);
    OnUIEvent().Emit(e);
}

void KelManager::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Items inside a window also finish animations; those go no further than this check.
    if (controller.View().IsWindow()) OnWindowAnimated(controller.View().window, e);
}

void KelManager::SetDebugLine(const std::string& key, std::optional<std::string> value) {
    // No value removes the line, while an empty string keeps it, shown as the key and a colon.
    if (value) {
        m_debugLines.Set(key, std::move(*value));
    } else {
        m_debugLines.Erase(key);
    }
    ShowDebugLines();
}

void KelManager::ClearDebugLines() {
    m_debugLines.clear();
    ShowDebugLines();
}

// Builds the whole text anew, in the map's order: "fps" with 60 gives "fps: 60". Without a label
// the lines are still kept.
void KelManager::ShowDebugLines() const {
    std::vector<std::string> lines;
    lines.reserve(m_debugLines.size());
    for (const auto& [key, value] : m_debugLines) lines.push_back(fmt::format("{}: {}", key, value));
    if (m_debugLabel) m_debugLabel->SetContent(Join(lines, "\n"));
}

}  // namespace Orv
