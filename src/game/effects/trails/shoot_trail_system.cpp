/*
 * Shows a trail for a shot by taking it from the pool of its ammunition, updating it each frame
 * and parking it when it is done. A trail is either inactive in a pool or active on the list of
 * shown ones.
 */
#include "game/effects/trails/shoot_trail_system.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/effects/trails/trails.h"

namespace Orv {
namespace {

constexpr int kPrewarmCount = 30;

}  // namespace

void ShootTrailSystem::Describe(Fields& fields) {
    fields.Optional("ammoTrailLink", m_ammoTrailLink);
    fields.Optional("chanceForTrail", m_chanceForTrail);
}

void ShootTrailSystem::OnCreated() {
    for (const int ammoID : m_ammoTrailLink.Keys()) Prewarm(ammoID, kPrewarmCount);
}

void ShootTrailSystem::Prewarm(int ammoID, int count) {
    for (int i = 0; i < count; ++i) {
        const Handle trail = Instantiate(*m_ammoTrailLink[ammoID], Owner()).GetComponent<BaseTrail>();
        // Must be set before parking, which chooses the pool by it.
        trail->ammoID = ammoID;
        Park(*trail);
    }
}

void ShootTrailSystem::Park(BaseTrail& trail) {
    trail.Owner().SetActive(false);
    m_pools[trail.ammoID].emplace_back(trail);
}

void ShootTrailSystem::ShowTrail(const Vec3& startPosition, const Vec3& endPosition, int currentAmmoID) {
    // An unlinked id has to stop here, since Prewarm dereferences its template. With a chance of
    // 0.25, a draw of 0.2 shows the trail and 0.4 does not.
    if (currentAmmoID < 0 || !m_ammoTrailLink.Find(currentAmmoID) || Random::Presentation().Value() > m_chanceForTrail) return;
    if (m_pools[currentAmmoID].empty()) Prewarm(currentAmmoID, 1);
    Trails& pool = m_pools[currentAmmoID];
    BaseTrail& trail = *m_trails.emplace_back(pool.back());
    pool.pop_back();
    trail.Owner().SetActive(true);
    trail.Initialize(startPosition, endPosition);
}

void ShootTrailSystem::OnFrame() {
    std::erase_if(m_trails, [this](const Handle<BaseTrail>& trail) {
        trail->UpdateTrail(Time::Delta());
        if (trail->IsDone()) Park(*trail);
        // Asked again after parking, so switching a trail off must not change the answer, or it
        // would be in the pool and on the list at once.
        return trail->IsDone();
    });
}

}  // namespace Orv
