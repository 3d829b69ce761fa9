#include "game/effects/quality/shadow_plane.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"

namespace Orv {
namespace {

constexpr int kStepsPerProbe = 5;

}  // namespace

void ShadowPlane::Describe(Fields& fields) {
    fields.Optional("correctHeight", m_correctHeight);
}

void ShadowPlane::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
    m_options = &services.Get<IOptions>();
}

void ShadowPlane::OnCreated() {
    m_options->AddSubscriber(*this);
    m_parent = Owner().Parent();
    Owner().SetActive(!m_options->Shadows());
}

void ShadowPlane::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::SettingsChanged) return;
    const auto announced = SettingAnnouncement::FromParameters(parameters);
    if (announced.setting == GameSettingsParameter::Shadows) Owner().SetActive(!announced.value.Get<bool>());
}

void ShadowPlane::OnFixedStep() {
    // The counter starts at 3, so the second step probes first and then every fifth one does.
    if (++m_frame % kStepsPerProbe != 0 || !m_parent) return;
    const Vec3 place = m_parent->Position();
    // For a parent at height 12 the line runs from 13 down to 2. Without a hit the shadow keeps
    // its last place.
    if (const auto hit = m_physics->Linecast(place + kUp, place - kUp * 10.f, LayerMask::Of({"Terrain"}))) {
        Owner().SetPosition(hit->point + kUp * m_correctHeight);
    }
}

}  // namespace Orv
