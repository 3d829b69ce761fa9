/*
 * Switches the sticker children of a model on and off, finds or adds the container that
 * camouflages are drawn through, and settles whether the flat shadow shows. Inject has to run
 * before SetShadowPlane, which reads the profile, scene manager, world and renderer that it
 * stores.
 */
#include "game/game_data/entities/bodykit_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/contracts/effects/i_shadow_plane.h"
#include "game/contracts/hangar/i_hangar_controller.h"
#include "game/contracts/hangar/i_materials_container_factory.h"
#include "game/contracts/profile/i_profile.h"
#include "game/server_link/assets/i_scene_manager.h"

namespace Orv {

void StickerKit::Describe(Fields& fields) {
    fields.Required("id", id);
}

void BodykitController::Describe(Fields& fields) {
    fields.Optional("enableShadowPlane", m_enableShadowPlane);
}

void BodykitController::Inject(Engine::Container& services) {
    services.Fill(m_world);
    m_renderer = &m_world->Get<RenderSystem>();
    services.Fill(m_sceneManager, m_profile);
}

IMaterialsContainer& BodykitController::Container() {
    IMaterialsContainer* own = GetComponent<IMaterialsContainer>();
    return own ? *own : Engine::Container::Project().Get<IMaterialsContainerFactory>().AddTo(Owner());
}

void BodykitController::DrawDecal(const IDecal* decal) {
    // The search includes inactive children, since a sticker switched off by an earlier call could
    // not be found again otherwise. A null decal matches no sticker and so switches them all off.
    for (const auto& kit : Owner().GetComponentsInChildren<StickerKit>(Search::IncludeInactive)) {
        kit->Owner().SetActive(decal && decal->ID() == kit->id);
    }
}

void BodykitController::SetShadowPlane() {
    // The stored handle doubles as the done flag. A call that finds no plane leaves it empty, so a
    // later call looks again.
    if (!m_enableShadowPlane || m_shadowPlane) return;
    const auto* plane = dynamic_cast<Component*>(Owner().GetComponentInChildren<IShadowPlane>());
    if (!plane) return;
    m_shadowPlane = plane->Owner();

    const auto* hangar = m_world->FindComponent<IHangarController>();
    const bool isForced = !m_sceneManager->InBattle() && !m_profile->IsVip() && hangar && hangar->ForceShadowPlaneShow();
    // Levels below 3 show the plane. From 3 up it shows only when forced: outside battle, for a
    // profile without VIP, when the hangar asks for it.
    m_shadowPlane->SetActive(isForced || m_renderer->quality.level < SHADOW_PLANE_MAX_QUALITY_LEVEL);
}

}  // namespace Orv
