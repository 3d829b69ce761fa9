/*
 * Lifts the controls of a tutorial step into this window, each with a shine, and returns them when
 * the step ends. The derived class stores the step's id; the number of controls already lifted
 * picks the next shine. `Clear` undoes it all when the tutorial window is requested, or when the
 * tutorial or the step shown is complete.
 */
#include "game/menus/tutorial/coach_window.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

constexpr const char* kShineWidgets[] = {"Shine1", "Shine2", "Shine3"};
constexpr Vec4 kShinePulse{1.0f, 1.1f, 0, 0};
constexpr Vec4 kShinePulseLarge{1.1f, 1.1f, 0, 0};

}  // namespace

void CoachWindow::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("shine", m_shine);
    fields.Optional("catcher", m_catcher);
}

void CoachWindow::Inject(Container& services) {
    BKController::Inject(services);
    m_statics = &services.Get<WindowStatics>();
}

void CoachWindow::LogCurrentID(int id) {
    KelDebug::Log(KelDebug::Source::Temp, "TUTORIAL ID SET TO {0}", id);
}

void CoachWindow::KelEventHandler(KelEvent e, const KelParams& param) {
    switch (e) {
    case KelEvent::WindowOpened: return BringToFront();
    case KelEvent::LayoutRequest:
        if (UnpackEvent<LayoutRequestEvent>(param).window == KelWindow::Tutorial) Clear();
        return;
    case KelEvent::TutorialComplete: return Clear();
    case KelEvent::TutorialStepComplete:
        // The completion of another step is ignored, so a late one cannot take away the step now
        // shown.
        if (param.Int() == CurrentID()) {
            SetCurrentID(kNone);
            Clear();
        }
        return;
    default: return;
    }
}

void CoachWindow::LiftWithShine(BKController& target, float margin, bool pulseLarger, bool switchOn) {
    // Read before lifting, so the first control gets shine 0.
    const int index = m_lifted.Count();
    m_lifted.Lift(target, Owner());
    // Controls beyond the number of shines are lifted without one.
    if (index >= std::ssize(m_shine) || !m_shine[index]) return;
    RectTransform& shine = *m_shine[index];
    shine.Owner().SetParent(&target.Owner(), Keep::LocalPose);
    // As the first child, the shine is drawn behind the target's other children.
    shine.Owner().SetSiblingIndex(0);
    shine.SetAnchors({0, 0}, {1, 1});
    // A margin of 10 makes the shine 20 units wider and taller than its target.
    shine.SetOffsets({-margin, -margin}, {margin, margin});
    // The running pulse is stopped and the scales reset, so that the new one does not start from a
    // half-grown shine.
    View().KillAnimations();
    for (const char* widget : kShineWidgets) {
        if (KelWidget* found = View().TryGetWidget(widget)) found->Owner().SetLocalScale(Vec3(1));
    }
    for (int item = 0; item < 3; ++item)
        View().SetAnimationValue(KelAnimationEvent::Custom1, item, pulseLarger ? kShinePulseLarge : kShinePulse);
    View().PlayAnimation(KelAnimationEvent::Custom1);
    if (switchOn) shine.Owner().SetActive(true);
}

void CoachWindow::KeepCatcherInFront() {
    if (m_catcher) m_catcher->BringToFront();
}

void CoachWindow::Clear() {
    for (const auto& shine : m_shine) {
        if (!shine) continue;
        shine->Owner().SetActive(false);
        // Done before the controls go back: the shines are their children by now and would leave
        // the window with them.
        LiftedControls::Reparent(*shine, Owner());
    }
    m_lifted.ReturnAll();
    SetCurrentID(kNone);
}

}  // namespace Orv
