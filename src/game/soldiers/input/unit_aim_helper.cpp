/*
 * Help goes through the opposing team and keeps a Track for each enemy it examines. Examine tests
 * the sights against two boxes around the enemy; time on or off the inner one takes or releases
 * the target, and Pull bends the turn in the move controller by a force that builds up or fades.
 * The target is a single id in the config, which these steps share.
 */
#include "game/soldiers/input/unit_aim_helper.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "game/soldiers/input/player_input_controller.h"

namespace Orv {
namespace {

constexpr int kNoTarget = 0;

}  // namespace

void AimHelperConfig::Describe(Fields& fields) {
    fields.Optional("emptyDetectionDelay", emptyDetectionDelay);
    fields.Optional("detectionDelay", detectionDelay);
    fields.Optional("targetReleaseTime", targetReleaseTime);
    fields.Optional("widthBoundsFactor", widthBoundsFactor);
    fields.Optional("heightBoundsFactor", heightBoundsFactor);
    fields.Optional("minForceClamp", minForceClamp);
    fields.Optional("maxForceClamp", maxForceClamp);
    fields.Optional("mainBoundForce", mainBoundForce);
    fields.Optional("extraBoundForce", extraBoundForce);
    fields.Optional("awayBoundForce", awayBoundForce);
}

void UnitAimHelper::Inject(Container& services) {
    AimingAid::Inject(services);
    services.Fill(m_config, m_playerListController, m_inputController);
    m_isOn = services.Get<IOptions>().AutoAim();
}

void UnitAimHelper::Initialize(IUnitBehaviour& unit) {
    AimingAid::Initialize(unit);
    // The target lives in the config and not in this object, so one left from earlier use is
    // cleared here.
    m_config->currentTarget = kNoTarget;
    m_inputController->RotationAxisChanged.Subscribe(*this, [this](Vec2 turn) { m_lookInput = turn.x; });
}

void UnitAimHelper::Help(const Ray& gunsight) {
    const int team = m_unit->Team();
    // The opposing team is found as 1 - team, which works only for 0 and 1: team 2 would give the
    // index -1.
    if (team != 0 && team != 1) return;
    for (const SharedPlayer& player : m_playerListController->GetTeams()[1 - team]) {
        const IUnitBehaviour* enemy = player->CurrentUnit().Get();
        if (!enemy || enemy->IsDead()) {
            Release(player->ID());
        } else if (IsInView(*enemy, gunsight)) {
            Examine(*enemy, gunsight);
        }
    }
}

// The enemy must be ahead of the soldier and within range of the sights. For one that fails, Help
// changes nothing: force, stamps and target stay.
bool UnitAimHelper::IsInView(const IUnitBehaviour& enemy, const Ray& gunsight) const {
    const Vec3 position = enemy.Transform().Position();
    return Dot(position - m_unit->Transform().Position(), gunsight.direction) > 0 &&
           Distance(position, gunsight.origin) <= Range();
}

void UnitAimHelper::Examine(const IUnitBehaviour& enemy, const Ray& gunsight) {
    const Vec3 extents = enemy.ModelController()->BoundsModel().extents;
    // Raising the centre by extents.y stands the box on the unit's position: 0.9 spans 0 to 1.8.
    // At the default factor 3, a half-width of 0.4 becomes 1.2 in the outer box.
    const Bounds body{enemy.Transform().Position() + kUp * extents.y, extents};
    const Bounds outer{body.center,
                       extents * Vec3(m_config->widthBoundsFactor, m_config->heightBoundsFactor, m_config->widthBoundsFactor)};
    const int playerId = enemy.PlayerID();
    Track& track = m_tracks[playerId];

    if (!outer.Raycast(gunsight)) {
        track.force -= m_config->awayBoundForce;
        NoteOffBody(track, playerId);
    } else if (const auto angle = AngleToFirstUnitTowards(enemy)) {
        const bool isOnBody = body.Raycast(gunsight).has_value();
        isOnBody ? NoteOnBody(track, playerId) : NoteOffBody(track, playerId);
        Pull(track, playerId, *angle, isOnBody);
    }
    track.force = Clamp(track.force, m_config->minForceClamp, m_config->maxForceClamp);
}

std::optional<float> UnitAimHelper::AngleToFirstUnitTowards(const IUnitBehaviour& enemy) const {
    const auto hit = Cast(enemy.Transform().Position() - m_unit->Transform().Position());
    const IUnitBehaviour* first = hit ? UnitOf(*hit) : nullptr;
    if (!first) return std::nullopt;
    const SceneObject& camera = m_mainCamera->CameraTransform();
    return SignedAngle(camera.Forward(), ProjectOnPlane(first->Transform().Position() - camera.Position(), camera.Up()),
                       camera.Up());
}

void UnitAimHelper::Pull(Track& track, int playerId, float angle, bool isOnBody) {
    // A positive product means that the player turns towards the target; without look input it is
    // 0 and nothing is pulled. An angle of 10 with force 3 and a frame of 0.02 s adds 0.6 to the
    // turn. Turning the other way, or turning while this enemy is not the target, costs force.
    if (playerId == m_config->currentTarget && m_lookInput * angle > 0) {
        track.force += isOnBody ? m_config->extraBoundForce : m_config->mainBoundForce;
        ISoldierMoveController& movement = *m_unit->MoveController();
        movement.SetRotationAxisX(movement.RotationAxisX() + angle * track.force * Time::Delta());
    } else if (m_lookInput != 0) {
        track.force -= m_config->awayBoundForce;
    }
}

void UnitAimHelper::NoteOnBody(Track& track, int playerId) {
    const double now = Time::Wall();
    // An empty optional compares less than any value, so the stamp restarts only on coming back to
    // the body: on at 10.0, off at 10.5 and on at 10.7 counts from 10.7.
    if (!track.onBodySince || track.offBodySince > track.onBodySince) track.onBodySince = now;
    const double seconds = now - *track.onBodySince;
    const bool isFree = m_config->currentTarget == kNoTarget;
    if ((isFree && seconds > m_config->emptyDetectionDelay) || seconds > m_config->detectionDelay)
        m_config->currentTarget = playerId;
}

void UnitAimHelper::NoteOffBody(Track& track, int playerId) {
    const double now = Time::Wall();
    if (!track.offBodySince || track.onBodySince > track.offBodySince) track.offBodySince = now;
    if (now - *track.offBodySince > m_config->targetReleaseTime) Release(playerId);
}

void UnitAimHelper::Release(int playerId) {
    // The id is compared first, so that an enemy who is dead or off the sights cannot end the lock
    // on another.
    if (m_config->currentTarget == playerId) m_config->currentTarget = kNoTarget;
}

}  // namespace Orv
