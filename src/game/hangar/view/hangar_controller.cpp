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

bool HangarController::FirstEnter() {
    // Asked by static callers, which no container reaches; the mark is the world's, so it outlives the hangar.
    return System<HangarVisits>().isFirst;
}

void HangarController::HangarReenter() {
    // Asked by static callers, which no container reaches.
    System<HangarVisits>().isFirst = true;
}

void HangarController::Describe(Fields& fields) {
    fields.Optional("forceShadowPlaneShow", m_forceShadowPlaneShow);
    fields.Optional("doubleExpWrapper", m_doubleExpWrapper);
}

void HangarController::Inject(Container& services) {
    m_profile = services.Get<IProfile>();
    m_input = &services.Get<Input>();
}

void HangarController::OnCreated() {
    m_input->focusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (hasFocus) m_profile->SaveToServer();
    });
}

void HangarController::OnDestroyed() {
    if (!m_profile || !IGameData::Clock().IsValid()) return;
    m_profile->SetLastVisit(IGameData::CurrentTimeStamp());
    // The mark is the world's, so it outlives the hangar, and the static callers above read it.
    System<HangarVisits>().isFirst = false;
}

void HangarController::SetActiveDoubleExpText(int vehicleId) {
    if (m_doubleExpWrapper) m_doubleExpWrapper->SetActive(std::ranges::count(m_profile->DoubleExpVehicles(), vehicleId) > 0);
}

}  // namespace Orv
