/*
 * Keeps the search window alive while it waits: two independent chains of random tweens run on the
 * rings, and a clock counts the seconds. Each chain restarts itself from the completion of its own
 * last tween, so the lines and the dots drift apart in time. The clock starts with a matchmaker
 * report, not with the window. With debug on, map items are listed too, and a click on one asks
 * for that map to be loaded.
 */
#include "game/menus/battle_entry/wnd_matchmaker.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/foundation/i_development_data.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/widgets/item_map.h"

namespace Orv {
namespace {

using KelTools::GetRandom;

constexpr int kMotions = 10;
constexpr float kStep = 120;  ///< Degrees.
constexpr float kWhirl = 1080;

}  // namespace

void WndMatchmaker::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("mapsParent", m_mapsParent);
    fields.Required("dots", m_dots);
    fields.Required("lines", m_lines);
    fields.Required("center", m_center);
}

void WndMatchmaker::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_sceneManager, m_build);
}

void WndMatchmaker::Init() {
    m_mapsParent->Owner().SetActive(m_build->DebugOn());
    if (m_build->DebugOn()) ShowMaps();
    AnimateLines();
    AnimateDots();
}

void WndMatchmaker::ShowMaps() {
    for (const auto& map : m_sceneManager->BattleMaps()) m_mapsParent->AddChild(KelItem::Map).Setup({map});
}

void WndMatchmaker::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // A report that carries a bool does not start the clock.
    if (e == KelEvent::MatchMakerUpdate && !param.Contains<bool>()) EnableUpdate();
}

void WndMatchmaker::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Sec1) SetWidget("Time", ++m_time);
}

void WndMatchmaker::OnChildClick(const KelViewEventArgs& e) {
    if (const auto* item = e.Sender().GetComponent<ItemMap>())
        m_pages->Event(KelEvent::LoadMapRequest, {item->Map()->ServerID()});
}

void WndMatchmaker::AnimateLines() {
    // Motions 3 to 6 read entries 0 to 3, so motion 5 shrinks the lines to 0.8; full size stands
    // in the table twice.
    constexpr float kScales[] = {1, 0.9f, 0.8f, 1};
    const int motion = GetRandom(kMotions);
    const int last = motion < 3   ? Turn(*m_lines, kStep, 1 + GetRandom(2), Ease::InOutQuart)
                     : motion < 7 ? Scale(*m_lines, kScales[motion - 3], 1 + GetRandom(2))
                                  : Turn(*m_lines, kWhirl, 2 + GetRandom(7), Ease::Linear);
    TweenService().OnComplete(last, [this] { AnimateLines(); });
}

void WndMatchmaker::AnimateDots() {
    constexpr float kWhirlSeconds = 5;
    const int motion = GetRandom(kMotions);
    int last = kNone;
    if (motion < 6) {
        last = Turn(*m_dots, kStep, 1, Ease::OutQuart);
    } else if (motion < 8) {
        // Swells for one second; the second tween waits out that second before shrinking back, so
        // only it may start the next motion.
        Scale(*m_dots, 1.2f, 1, 0, Ease::OutExpo);
        last = Scale(*m_dots, 1, 1, 1, Ease::OutExpo);
    } else if (motion == 8) {
        last = Scale(*m_dots, 1, 1);
    } else {
        Turn(*m_dots, kWhirl, kWhirlSeconds, Ease::InCubic);
        ShakeCenter(kWhirlSeconds);
        // The whirl ends at 5 seconds and the shake, six swings of 0.03, at about 5.18. This tween
        // ends at 6, which makes it the one to wait for.
        last = Scale(*m_dots, 1, 1, kWhirlSeconds);
    }
    TweenService().OnComplete(last, [this] { AnimateDots(); });
}

int WndMatchmaker::Turn(SceneObject& ring, float degrees, float seconds, Ease ease) {
    const Vec3 angles(0, 0, degrees * KelTools::GetNegative_50x50(1));
    // The angle is added to the ring's present rotation, so steps of 120 build on one another and
    // 1080 makes three full turns.
    const int turn = TweenService().DOLocalRotate(ring, angles, seconds, DoRotateMode::LocalAxisAdd);
    TweenService().SetEase(turn, ease);
    return AddTween(turn);
}

int WndMatchmaker::Scale(SceneObject& ring, float scale, float seconds, float delay, Ease ease) {
    const int pulse = TweenService().DOScale(ring, Vec3(scale), seconds);
    TweenService().SetEase(pulse, ease);
    TweenService().SetDelay(pulse, delay);
    return AddTween(pulse);
}

void WndMatchmaker::ShakeCenter(float delay) {
    constexpr int kReach = 6;
    constexpr int kSwings = 6;
    const Vec3 offset(GetRandom(kReach, true), GetRandom(kReach, true), 0);
    const int shake = AddTween(TweenService().DOLocalMove(*m_center, offset, 0.03f));
    // Relative makes the offset a distance from where the center stands; an even number of yoyo
    // swings brings it back there.
    TweenService().SetRelative(shake);
    TweenService().SetEase(shake, Ease::Linear);
    TweenService().SetLoops(shake, kSwings, TweenLoopType::Yoyo);
    TweenService().SetDelay(shake, delay);
}

}  // namespace Orv
