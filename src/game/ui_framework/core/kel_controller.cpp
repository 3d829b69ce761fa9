/*
 * Takes a view's controller from creation to teardown. OnCreated links it to its parent;
 * OnFirstFrame enables events, runs OnStart, delivers any early setup, calls Init and then opens
 * the view where that is due. Parameters may arrive before the start, in which case Setup stores
 * and merges them until OnFirstFrame passes them on.
 */
#include "game/ui_framework/core/kel_controller.h"

#include "engine/canvas/canvas_system.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_layout.h"
#include "game/ui_framework/tools/kel_resolution_params.h"

namespace Orv {

void KelController::Inject(Container& services) {
    // May be null; OnFirstFrame then takes the non-Steam path.
    ui = services.TryGet<IUI>();
    m_canvas = &services.Get<World>().Get<CanvasSystem>();
}

KelView& KelController::View() const {
    if (!m_view) m_view = GetComponent<KelView>();
    // The owner must have a KelView, since the result is dereferenced at once.
    return *m_view;
}

void KelController::OnCreated() {
    View().OnCreated();
    if (auto* parent = KelTools::GetParentObject<KelController>(Owner())) parent->RegisterChild(*this);
    ignoreEvents.insert(ignoreEvents.end(), {KelViewEvent::MouseHover, KelViewEvent::MouseIn, KelViewEvent::MouseOut});
    OnAwake();
}

void KelController::OnFirstFrame() {
    KelView& view = View();
    if (view.IsWindow()) EnableEvents();
    EnableViewEvents();
    EnableChildEvents();
    OnStart();
    // Has to be set before the early setup is replayed, or Setup would only store it again.
    m_isStarted = true;

    if (const auto early = std::exchange(m_earlySetup, {})) RunStep("Setup", [&] { Setup(*early); });
    RunStep("Init", [this] {
        Init();
        ui && ui->IsSteam() ? InitSteam() : InitNonSteam();
    });
    OnResolutionChange({m_canvas->ScreenSize(), KelGUI::ReferencedResolution()});

    // Besides windows, only a puppet whose parent is already open is opened here.
    if (view.IsWindow() || (view.puppet && m_parent && m_parent->View().IsOpened())) view.Open();
    if (view.IsWindow()) KelGUI::Event(KelEvent::WindowInited, {view.window});
}

// A step that throws a standard exception is logged and the start goes on, so an error in Setup
// does not keep Init from running.
void KelController::RunStep(std::string_view name, const std::function<void()>& step) const {
    try {
        step();
    } catch (const std::exception& exception) {
        Log::Error("{}: some exception on {}: {}!\n{}", Owner().Name(), name, exception.what(), Owner().Path());
    }
}

void KelController::Setup(const KelParams& param) {
    KelDebug::Log(KelDebug::Source::Setup, View(), m_isStarted ? "setup: {0}" : "early setup: {0}", param);
    if (m_isStarted) {
        OnSetup(param);
        m_isSetup = true;
    } else {
        // Several early calls end in one OnSetup with the merged parameters.
        m_earlySetup = m_earlySetup.value_or(KelParams()).Merge(param);
    }
}

void KelController::Teardown() {
    if (m_parent) m_parent->UnregisterChild(*this);
    EnableInput(false);
    EnableMouse(false);
    EnableTouch(false);
    EnableUpdate(false);
    EnableEvents(false);
    EnableGUIEvents(false);
    EnableChildEvents(false);
}

void KelController::SetPosition(Vec2 position, bool initial) {
    RectTransform& rect = Rect();
    for (int axis : {kHorizontal, kVertical}) {
        if (initial && !rect.IsStretched(axis)) position[axis] -= (0.5f - rect.AnchorMin()[axis]) * RectParent()->Size()[axis];
    }
    rect.SetAnchoredPosition(position);
}

}  // namespace Orv
