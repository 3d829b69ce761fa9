/*
 * Shows and hides the start-up backdrop in answer to interface events. KelEventHandler is the
 * entry: it switches the whole object through Activate and the gears through ShowGears, which
 * starts one tween for each gear. The ids of those tweens stay in m_tweens, so that the next
 * change of direction can stop them first.
 */
#include "game/ui_layer/windows/loader_3d.h"

#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/ui_layer/page.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/events/layout_complete_event.h"

namespace Orv {
namespace {

constexpr float kFlightSeconds = 0.4f;
// Used twice for each gear, for the length of its flight and for its delay, so that the gears do
// not move as one.
constexpr float kSpreadSeconds = 0.8f;

const KelWindows kLogoScreens{KelWindow::Loader, KelWindow::Login, KelWindow::FactionSelection, KelWindow::License};

}  // namespace

void Loader3D::Gear::Describe(Fields& fields) {
    fields.Required("gear", object);
    fields.Required("on", shown);
    fields.Required("off", away);
}

void Loader3D::Describe(Fields& fields) {
    fields.Required("logo", m_logo);
    fields.Optional("scale", m_stretched);
    fields.Optional("gears", m_gears);
}

void Loader3D::OnCreated() {
    KelManager::AddSubscriber(*this);
    // The loader can be asked for before the first scene is there.
    if (KelGUI::ManagerExists() && KelGUI::WindowExists(KelWindow::Loader)) ShowGears(true);
}

void Loader3D::Activate(bool isShown) {
    // Also when hiding, so that a logo switched off by AnyKeyPressed is back at the next showing.
    m_logo->SetActive(true);
    Owner().SetActive(isShown);
}

void Loader3D::AdjustResolution(float coefficient) {
    // Sets the width's scale and does not multiply it: two calls with 1.2 leave 1.2, not 1.44.
    for (const auto& object : m_stretched) object->SetLocalScale({coefficient, object->LocalScale().y, object->LocalScale().z});
}

void Loader3D::KelEventHandler(KelEvent e, const KelParams& param) {
    switch (e) {
    case KelEvent::AnyKeyReady: return ShowGears(false);
    case KelEvent::LayoutRequest: return OnLayoutRequest(param);
    case KelEvent::LayoutComplete:
        if (UnpackEvent<LayoutCompleteEvent>(param).page == BKPage::Hangar) Activate(false);
        return;
    case KelEvent::QuitToHangar: ShowGears(true); return Activate(true);
    case KelEvent::AnyKeyPressed:
        // At once, with no flight out.
        for (const Gear& gear : m_gears) gear.object->SetActive(false);
        return m_logo->SetActive(false);
    default: return;
    }
}

void Loader3D::OnLayoutRequest(const KelParams& request) {
    const auto window =
        request.IsEmpty() ? KelWindow{} : UnpackEvent<LayoutRequestEvent>(request).window.value_or(KelWindow::None);
    // A request for any window but the loader sends the gears away.
    if (Owner().IsActive()) ShowGears(window == KelWindow::Loader);
    if (kLogoScreens.Contains(window)) m_logo->SetActive(true);
    if (window == KelWindow::PickServer) m_logo->SetActive(false);
    // With no window to wait for, the request itself counts as the completed layout, and its own
    // page decides whether the backdrop goes.
    if (window == KelWindow::None) KelEventHandler(KelEvent::LayoutComplete, request);
}

void Loader3D::ShowGears(bool show) {
    // A flight out that was left running would still switch its gear off at the end, even after a
    // new flight in had begun.
    for (const int tween : std::exchange(m_tweens, {})) KelGUI::TweenService().Kill(tween);
    for (const Gear& gear : m_gears) {
        if (show) gear.object->SetActive(true);
        AnimateGear(gear, show);
    }
}

void Loader3D::AnimateGear(const Gear& gear, bool show) {
    ITweenAnimation& tweens = KelGUI::TweenService();
    RectTransform& rect = RectTransform::Of(*gear.object);
    // The start is read from the gear, not assumed, so a flight reversed midway goes on from where
    // the gear is. The lambdas refer to the RectTransform itself and outlast this call, but the
    // gear must outlive the tween.
    const int flight = tweens.To<Vec2>([&rect] { return rect.AnchoredPosition(); },
                                       [&rect](Vec2 position) { rect.SetAnchoredPosition(position); },
                                       show ? gear.shown : gear.away, kFlightSeconds + KelTools::GetRandomF(kSpreadSeconds));
    tweens.SetTarget(flight, rect);
    tweens.SetDelay(flight, KelTools::GetRandomF(kSpreadSeconds));
    if (!show) tweens.OnComplete(flight, [&rect] { rect.Owner().SetActive(false); });
    m_tweens.push_back(flight);
}

}  // namespace Orv
