/*
 * Fights with injected keys and mouse moves alone, so the soldier obeys the same input a player
 * would give. Before each frame it picks the nearest enemy in range and in clear sight, turns
 * toward it and fires in bursts; with none in sight it follows the navigation mesh toward the
 * nearest enemy. The target, the drawn stray and the path carry over between frames. The functions
 * at the end wait out deaths and the battle's clock but steer nothing, so a caller that wants
 * fighting keeps an Autopilot alive meanwhile.
 */
#include "runner/autopilot.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/soldiers/i_soldier_model_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "runner/firing_range.h"
#include "runner/playthrough.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kPixelsPerDegree = 3;  // Less than it takes, so that the aim closes in without overshooting.
// From eyes to chest. An enemy farther off is walked toward even when nothing hides it.
constexpr float kFiringRange = 45;
constexpr float kSecondsDead = 6;
constexpr float kStraySeconds = 0.5f;
constexpr float kHumanReaction = 0.25f;  ///< Seconds.
constexpr float kHumanSpread = 1.5f;     ///< Degrees.

Vec3 ChestOf(const IUnitBehaviour& soldier) {
    return EyesOf(soldier) - kUp * 0.3f;
}

}  // namespace

Vec3 EyesOf(const IUnitBehaviour& soldier) {
    return soldier.ModelController()->FirstLookRoot().Position();
}

Reflexes HumanReflexes(std::uint64_t seed) {
    return {.reactionSeconds = kHumanReaction, .spreadDegrees = kHumanSpread, .seed = seed};
}

Autopilot::Autopilot(Playthrough& play, Reflexes reflexes) : m_play(play), m_reflexes(reflexes), m_random(reflexes.seed) {
    play.beforeFrame.Subscribe(*this, [this] { Steer(); });
}

void Autopilot::Rest() {
    Hold(Key::W, false);
    Hold(Key::MouseLeft, false);
}

IBattleController* Autopilot::Battle() {
    Container& services = Container::Active();
    // While there is no battle or no camera, the lookup repeats at each call, which is how a
    // battle that begins later gets noticed.
    if (&services != m_services || !m_battle || !m_camera) {
        m_services = &services;
        m_battle = services.TryGet<IBattleController>();
        m_camera = m_battle ? services.TryGet<IMainCamera>() : nullptr;
    }
    return m_battle.Get();
}

IMainCamera& Autopilot::Camera() {
    return m_camera ? *m_camera : m_play.Get<IMainCamera>();
}

void Autopilot::Steer() {
    const IBattleController* battle = Battle();
    const IUnitBehaviour* me = battle ? battle->CurrentUnit() : nullptr;
    if (!me || me->IsDead()) return Rest();
    const Vec3 eyes = EyesOf(*me);
    auto enemies = battle->GetUnitsByTeam(1 - me->Team());
    if (enemies.empty()) return Rest();
    // Nearest first: the search below then stops at the closest visible enemy, and the front one
    // is the goal to walk to when none is visible.
    std::ranges::sort(enemies, {}, [&](const auto& enemy) { return Distance(eyes, ChestOf(*enemy)); });

    const auto seen = std::ranges::find_if(enemies, [&](const auto& enemy) {
        return Distance(eyes, ChestOf(*enemy)) < kFiringRange &&
               !System<Physics>().Linecast(eyes, ChestOf(*enemy), LayerMask::Of({"Default", "Terrain"}), Triggers::Ignore);
    });
    if (seen != enemies.end()) {
        Hold(Key::W, false);
        const std::optional<Vec3> aim = AimPoint(**seen);
        // No aim point during the reaction time means no turn either. After it the view turns
        // every frame, since TurnTo runs before the frame check, while the button is down for 16
        // frames of 20, and only within 2 degrees of the aim.
        Hold(Key::MouseLeft, aim && TurnTo(*aim) < 2 && Time::Frame() % 20 < 16);
    } else {
        // Losing sight restarts the reaction time, even if the same enemy steps out again.
        m_target = nullptr;
        const Vec3 corner = NextCorner(*me, enemies.front()->Transform().Position());
        Hold(Key::MouseLeft, false);
        // The corner is raised to eye height to keep the view level, and the soldier walks only
        // once roughly facing it.
        Hold(Key::W, TurnTo({corner.x, eyes.y, corner.z}) < 30);
    }
}

std::optional<Vec3> Autopilot::AimPoint(const IUnitBehaviour& enemy) {
    if (m_target != &enemy) {
        m_target = &enemy;
        m_targetSeenAt = Time::Now();
    }
    if (Time::Now() - m_targetSeenAt < m_reflexes.reactionSeconds) return std::nullopt;
    if (m_reflexes.spreadDegrees <= 0) return ChestOf(enemy);
    // One stray is kept for half a second, so the aim settles beside the chest instead of
    // trembling each frame. At a distance of 20, the full 1.5 degrees is a miss of about 0.52.
    if (Time::Now() - m_strayDrawnAt >= kStraySeconds) {
        m_stray = m_random.InsideUnitCircle() * m_reflexes.spreadDegrees;
        m_strayDrawnAt = Time::Now();
    }
    const Vec3 eyes = Camera().CameraTransform().Position();
    const Vec3 toChest = ChestOf(enemy) - eyes;
    return eyes + LookRotation(toChest) * Euler(m_stray.y, m_stray.x, 0) * kForward * Length(toChest);
}

float Autopilot::TurnTo(Vec3 point) {
    const SceneObject& camera = Camera().CameraTransform();
    const Vec3 wanted = EulerAngles(LookRotation(point - camera.Position()));
    const Vec3 actual = camera.EulerAngles();
    // Pitch is subtracted the other way round because it falls as the view rises, while the
    // pointer counts up as positive. The cap of 25 degrees limits one frame to 75 pixels.
    const Vec2 turn = ClampMagnitude(Vec2(DeltaAngle(actual.y, wanted.y), DeltaAngle(wanted.x, actual.x)), 25);
    Input& input = System<Input>();
    input.Inject(PointerEvent{input.Pointer(), turn * kPixelsPerDegree});
    return Angle(camera.Forward(), point - camera.Position());
}

Vec3 Autopilot::NextCorner(const IUnitBehaviour& me, Vec3 goal) {
    const Vec3 place = me.Transform().Position();
    // The path is searched at most every half second; in between, corners within 0.5 on the ground
    // are dropped as reached. With none left the way leads straight to the goal.
    if (Time::Now() > m_wayExpires) {
        m_way = NavMeshSurface::Current()->FindPath(place, goal).corners;
        m_wayExpires = Time::Now() + 0.5f;
    }
    while (!m_way.empty() && Length(ProjectOnPlane(m_way.front() - place, kUp)) < 0.5f) m_way.erase(m_way.begin());
    return m_way.empty() ? goal : m_way.front();
}

void Autopilot::Hold(Key key, bool isDown) {
    Input& input = System<Input>();
    if (input.IsHeld(key) != isDown) input.Inject(KeyEvent{key, isDown});
}

bool IsPlayerDown(Playthrough& play) {
    const IUnitBehaviour* unit = play.Get<IBattleController>().CurrentUnit();
    return !unit || unit->IsDead();
}

bool RejoinBattle(Playthrough& play, const std::function<bool()>& isOver) {
    if (!IsPlayerDown(play)) return true;
    if (play.RunUntil(isOver, kSecondsDead)) return false;
    if (!play.Get<UnitSelectController>().AllUnitsHasLife()) return false;
    PickSoldier(play);
    const bool isBack = play.RunUntil([&] { return isOver() || !IsPlayerDown(play); }, kSecondsDead);
    // The wait also ends when the battle does, so being back has to be told apart from being over.
    return isBack && !isOver();
}

bool FightToTheEnd(Playthrough& play) {
    const Handle battle = play.Get<IBattleController>();
    const Object listener;
    bool isOver = false;
    Dispatcher::Subscribe(EventId::BattleEnd, listener, [&] { isOver = true; });
    // With 300 seconds on the clock the limit lies 310 seconds ahead, leaving time for the end
    // event to arrive.
    const float limit = Time::Now() + static_cast<float>(battle->TimeRemaining()) + 10;
    while (!isOver && Time::Now() < limit) {
        if (!play.RunUntil([&] { return isOver || IsPlayerDown(play); }, limit - Time::Now())) break;
        // The result is not needed: with no lives left the loop just goes on waiting for the end
        // or the limit.
        RejoinBattle(play, [&] { return isOver; });
    }
    return isOver;
}

}  // namespace Testing
