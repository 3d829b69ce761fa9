/*
 * Keeps the recoil as two shifts: shots push the target shift, and OnUpdate moves the current one
 * after it, adding each frame's step to the turn in the move controller. When the burst stops, the
 * target drops to zero, so the same movement carries the view back. Signals for shots, reloads,
 * drawn weapons and look input change this state between updates.
 */
#include "game/soldiers/input/weapon_recoil_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {
namespace {

constexpr float kSmoothFocusSpeed = 2;  ///< Degrees a second, while the view follows the kicks.
constexpr float kFireStopTime = 0.5f;   ///< Seconds.
constexpr float kNoLookInput = 1e-10f;

}  // namespace

void WeaponRecoil::Describe(Fields& fields) {
    fields.Optional("randomShift", randomShift);
    fields.Optional("randomCoefficient", randomCoefficient);
    fields.Optional("focusSpeed", focusSpeed);
    fields.Optional("pattern", pattern);
}

WeaponRecoilController::WeaponRecoilController(ISoldierMoveController& moveController, Broker& broker, IUnitBehaviour& soldier)
    : m_moveController(moveController), m_soldier(soldier) {
    broker.Subscribe<RotationAxisChangedSignal>(*this, [this](auto& signal) { OnRotationAxisChanged(signal.RotationAxis); });
    broker.Subscribe<WeaponFiredSignal>(*this, [this](auto& signal) { OnWeaponFired(*signal.Weapon); });
    broker.Subscribe<WeaponStartReloadSignal>(*this, [this](auto&) { OnFireStopped(); });
    broker.Subscribe<DrawWeaponSignal>(*this, [this](auto& signal) { TakeSettings(*signal.Weapon); });
    broker.Subscribe<ResetInput>(*this, [this](auto&) {
        OnFireStopped();
        // OnFireStopped has just zeroed the target. Taking that value over leaves no way to travel
        // back, so the view stays put.
        m_currentRecoilShift = m_targetRecoilShift;
    });
}

void WeaponRecoilController::OnUpdate(float deltaTime) {
    const float returnSpeed = m_settings ? m_settings->focusSpeed : WeaponRecoil().focusSpeed;
    // At the default speeds, a frame of 0.02 s moves the view by at most 0.04 degrees after a kick
    // and 0.24 on the way back.
    const Vec2 shift = MoveTowards(m_currentRecoilShift, m_targetRecoilShift,
                                   (m_rotateToStartPoint ? returnSpeed : kSmoothFocusSpeed) * deltaTime);
    // The exchange stores the new shift and yields the old one, so only this frame's step is added
    // to the turn already there.
    const Vec2 turn = shift - std::exchange(m_currentRecoilShift, shift);
    m_moveController->SetRotationAxisX(m_moveController->RotationAxisX() + turn.x);
    m_moveController->SetRotationAxisY(m_moveController->RotationAxisY() + turn.y);

    if (m_fireStopTimer > kFireStopTime) {
        m_fireStopTimer = 0;
        OnFireStopped();
    }
    m_fireStopTimer += deltaTime;
}

void WeaponRecoilController::OnFireStopped() {
    m_rotateToStartPoint = true;
    m_shotsInBurst = 0;
    m_targetRecoilShift = Vec2(0);
}

void WeaponRecoilController::OnWeaponFired(const IUnitWeapon& weapon) {
    TakeSettings(weapon);
    if (m_settings && !m_settings->pattern.empty()) {
        // The modulo starts the pattern again: with three entries, the fourth shot of a burst uses
        // entry 0.
        const Vec2 kick = m_settings->pattern[m_shotsInBurst++ % m_settings->pattern.size()];
        const Vec2 reach = m_settings->randomShift;
        const Vec2 chance{Random::Logic().Range(-reach.x, reach.x), Random::Logic().Range(-reach.y, reach.y)};
        // The pattern counts upwards as positive and the vertical turn counts downwards, hence the
        // minus: a kick of (1, 2) adds (1, -2), plus the random part.
        m_targetRecoilShift += Vec2(kick.x, -kick.y) + chance * m_settings->randomCoefficient;
        m_targetRecoilShift *= weapon.Parameters()[Setting::VerticalRecoilForce].Current();
    }
    m_rotateToStartPoint = false;
    m_fireStopTimer = 0;
}

void WeaponRecoilController::TakeSettings(const IUnitWeapon& weapon) {
    const auto& config = weapon.Parameters().EntityConfig();
    m_settings = config ? config->WeaponRecoilConfig<WeaponRecoil>() : nullptr;
}

void WeaponRecoilController::OnRotationAxisChanged(Vec2 axis) {
    if (SqrLength(axis) < kNoLookInput) return;
    m_rotateToStartPoint = false;
    // Forgetting the distance travelled leaves the view where the player turned it: if it had
    // shifted by 3 degrees, those 3 are no longer taken back.
    m_currentRecoilShift = Vec2(0);
}

}  // namespace Orv
