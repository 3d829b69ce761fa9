/*
 * Casts along the sights whenever Help runs, times how long an enemy stays lined up and works the
 * trigger once the delay has passed. Losing the enemy leads to Cancel, which restarts the delay.
 * The sideways tolerance comes from a table in the config, which must be sorted by distance before
 * it is searched.
 */
#include "game/soldiers/input/unit_auto_fire.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void AutoFireConfig::Describe(Fields& fields) {
    fields.Optional("autoAimRadius", autoAimRadius);
    fields.Optional("shootDelay", shootDelay);
    fields.Optional("acceptDistanceAndOffset", acceptDistanceAndOffset);
    fields.Optional("minOffset", minOffset);
}

void AutoFireConfig::OnLoaded() {
    std::ranges::sort(acceptDistanceAndOffset, {}, [](Vec2 entry) { return entry.x; });
    for (const Vec2& entry : acceptDistanceAndOffset) {
        if (entry.y >= minOffset) continue;
        Log::Error("В AutoFireConfig значение угла ${0} меньше указанного minOffset = ${1} и будет проигнорировано.", entry.y,
                   minOffset);
    }
}

float AutoFireConfig::GetAcceptOffsetToEnemyByDistance(float distance) const {
    for (const Vec2& entry : acceptDistanceAndOffset) {
        // The first entry below minOffset ends the table. With {10, 0.3}, {20, 0.2} and a
        // minOffset of 0.12, distance 10 gives 0.2 and distance 25 gives 0.12.
        if (entry.y < minOffset) break;
        if (entry.x > distance) return entry.y;
    }
    return minOffset;
}

void UnitAutoFire::Inject(Container& services) {
    AimingAid::Inject(services);
    services.Fill(m_config);
    m_isOn = services.Get<IOptions>().AutoShooting();
}

void UnitAutoFire::Help(const Ray& gunsight) {
    if (m_unit->WeaponIsBusy()) return;
    const auto near = m_physics->SphereCast(gunsight, m_config->autoAimRadius, Range(), m_battleController->EnemyMask());
    if (!near) return Cancel();
    // The thick cast is masked to enemies, so a second one finds what stands in between; a hit
    // that belongs to no unit cancels.
    const auto hit = Cast(near->point - gunsight.origin);
    if (!hit) return;
    const IUnitBehaviour* enemy = UnitOf(*hit);
    if (!enemy || enemy->IsMainsFriend() || !IsLinedUp(*enemy, gunsight)) return Cancel();

    // With the default 0.4 s and frames of 0.25 s, two frames fill the timer and the third fires.
    if (m_delayTimer < m_config->shootDelay) {
        m_delayTimer += Time::Delta();
    } else {
        m_unit->Fire(m_unit->IsFiring() ? ButtonMode::Press : ButtonMode::Down);
    }
}

bool UnitAutoFire::IsLinedUp(const IUnitBehaviour& enemy, const Ray& gunsight) const {
    const Vec3 toEnemy = enemy.Transform().Position() - m_unit->Transform().Position();
    // Only the sideways miss counts, as a sine if the direction has length 1: 6 degrees give
    // 0.105, within 0.12, while 7 give 0.122, outside it.
    const float offset = Length(Project(gunsight.direction, Cross(enemy.Transform().Up(), toEnemy)));
    return offset <= m_config->GetAcceptOffsetToEnemyByDistance(Length(toEnemy));
}

void UnitAutoFire::Cancel() {
    // Only a trigger that this aid pulled is let go: releasing the player's own would undo spread and recoil every frame.
    if (m_delayTimer >= m_config->shootDelay && m_unit->IsFiring()) m_unit->Fire(ButtonMode::Up);
    // Cleared only after the check above, which reads it to learn whether the delay had run out.
    m_delayTimer = 0;
}

}  // namespace Orv
