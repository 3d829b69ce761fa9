/*
 * Marks with small spheres where the unit's shots meet the terrain or the default layer. OnCreated
 * makes sure that one drawer serves the world and listens for the fired signal; each shot then
 * casts a ray from the main camera, not from the weapon. The markers form a ring: SetSphereCount
 * builds it, and once it is full new hits reuse the oldest marker. With a count of zero no shot is
 * marked.
 */
#include "game/combat/weapons/modular_weapon_shoot_debug_drawer.h"

#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {

ModularWeaponShootDebugDrawer* ModularWeaponShootDebugDrawer::Instance(const World& world) {
    // The world is searched instead of a static pointer being kept; a drawer about to be destroyed
    // does not count, so a new one can take its place.
    for (const auto& drawer : world.FindComponents<ModularWeaponShootDebugDrawer>(Search::IncludeInactive)) {
        if (drawer && drawer->m_isInstance && !drawer->IsDoomed()) return drawer.Get();
    }
    return nullptr;
}

void ModularWeaponShootDebugDrawer::Describe(Fields& fields) {
    fields.Optional("shootColor", m_shootColor);
    fields.Optional("sphereSize", m_sphereSize);
}

void ModularWeaponShootDebugDrawer::Inject(Container& services) {
    m_world = &services.Get<World>();
    m_physics = &services.Get<Physics>();
}

void ModularWeaponShootDebugDrawer::OnCreated() {
    // This drawer has not claimed the role yet, so whatever is found here is another one.
    if (Instance(*m_world)) return DestroyComponent();
    m_isInstance = true;
    m_hitMask = LayerMask::Of({"Terrain", "Default"});
    auto* unit = Owner().GetComponentInChildren<IUnitBehaviour>(Search::IncludeInactive);
    // Without a unit or its context the drawer keeps the role but hears no shots.
    if (!unit || !unit->UnitContext()) return;
    m_unit = *unit;
    m_disposables.push_back(
        unit->UnitContext()->MessageBroker().Subscribe<WeaponFiredSignal>([this](const WeaponFiredSignal& fired) {
            if (fired.Weapon) MarkShot(fired.Weapon->Parameters()[Setting::AttackLength].Current());
        }));
}

void ModularWeaponShootDebugDrawer::OnDestroyed() {
    // The handler captures this object, so the subscription has to end with it.
    for (Subscription& subscription : m_disposables) subscription.End();
    m_disposables.clear();
    DestroySpheres();
    m_isInstance = false;
}

void ModularWeaponShootDebugDrawer::SetSphereCount(int count) {
    DestroySpheres();
    // The doubled braces are literal ones to the formatter; only the colour is filled in.
    const std::string marker = fmt::format(
        R"({{"components": {{"MeshRenderer": {{"mesh": {{"sphere": 0.5, "color": "#{}"}}}}}}}})", m_shootColor.ToHex());
    const auto source = Template::Parse(marker);
    for (int i = 0; i < count; ++i) {
        SceneObject& sphere = Instantiate(*source);
        sphere.SetName("ShotMarker");
        sphere.SetLocalScale(Vec3(m_sphereSize));
        sphere.SetActive(false);
        m_spheresList.emplace_back(sphere);
    }
    // A negative count ends up as 0, like an empty ring.
    m_shootPositions.assign(static_cast<std::size_t>(std::max(0, count)), {});
    m_sphereCount = std::max(0, count);
    m_currentShotIndex = 0;
}

// Hides the markers without destroying them, and the next hit starts again at the first slot.
void ModularWeaponShootDebugDrawer::Clear() {
    for (const Handle<SceneObject>& sphere : m_spheresList) {
        if (sphere) sphere->SetActive(false);
    }
    m_currentShotIndex = 0;
}

void ModularWeaponShootDebugDrawer::MarkShot(float attackLength) {
    const Camera* camera = m_world->Get<RenderSystem>().Contents().MainCamera();
    if (!camera || m_sphereCount == 0) return;
    const SceneObject& eye = camera->Owner();
    const auto hit = m_physics->Raycast({eye.Position(), eye.Forward()}, attackLength, m_hitMask);
    if (!hit) return;
    // With 3 markers the hits go to slots 0, 1, 2 and then 0 again. A miss has returned already
    // and uses up no slot.
    const int slot = m_currentShotIndex % m_sphereCount;
    m_shootPositions[slot] = {hit->point, hit->normal};
    if (const Handle<SceneObject>& sphere = m_spheresList[slot]) {
        sphere->SetPosition(hit->point);
        sphere->SetActive(true);
    }
    ++m_currentShotIndex;
}

void ModularWeaponShootDebugDrawer::DestroySpheres() {
    // The list is emptied before the spheres are destroyed, so it never holds one that is on its
    // way out.
    for (const Handle<SceneObject>& sphere : std::exchange(m_spheresList, {})) {
        if (sphere) sphere->Destroy();
    }
}

}  // namespace Orv
