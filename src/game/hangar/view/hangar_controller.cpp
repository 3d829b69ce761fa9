/*
 * Saves the profile whenever the window regains focus, clamps the module ready times each time the
 * profile reports a load, and stamps the visit when the hangar is destroyed. The first-visit mark
 * lives in the world instead of the component, so the next hangar can read what the last one left.
 */
#include "game/hangar/view/hangar_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"

namespace Orv {
namespace {

/// What outlives a hangar's scene.
struct HangarVisits {
    bool isFirst = true;
};

}  // namespace

bool HangarController::FirstEnter(World& world) {
    return world.Get<HangarVisits>().isFirst;
}

void HangarController::HangarReenter(World& world) {
    world.Get<HangarVisits>().isFirst = true;
}

void HangarController::Describe(Fields& fields) {
    fields.Optional("forceShadowPlaneShow", m_forceShadowPlaneShow);
    fields.Optional("doubleExpWrapper", m_doubleExpWrapper);
}

void HangarController::Inject(Container& services) {
    m_serverClock = &services.Get<ServerClock>();
    m_profile = services.Get<IProfile>();
    m_input = &services.Get<Input>();
    m_world = &services.Get<World>();
}

void HangarController::OnCreated() {
    m_input->focusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (hasFocus) m_profile->SaveToServer();
    });
    m_profile->Loaded().Subscribe(*this, [this] { m_profile->ClampModuleReadyTimes(); });
}

void HangarController::OnDestroyed() {
    // Without a profile or a valid server clock nothing is written: the last visit and the
    // first-visit mark both stay as they were.
    if (!m_profile || !m_serverClock->IsValid()) return;
    m_profile->SetLastVisit(m_serverClock->CurrentTimeStamp());
    m_world->Get<HangarVisits>().isFirst = false;
}

void HangarController::SetActiveDoubleExpText(int vehicleId) {
    // The marker object is optional, so a hangar without one skips the lookup.
    if (m_doubleExpWrapper) m_doubleExpWrapper->SetActive(std::ranges::count(m_profile->DoubleExpVehicles(), vehicleId) > 0);
}

}  // namespace Orv
