/*
 * Turns requests for an effect, by id, by surface hit or by message, into pooled instances put in
 * the world. The Play overloads narrow down to Rent, which takes a pool from PoolToPlayFrom,
 * borrows an instance, places it, starts it and gives it back when its play ends. Instances arrive
 * through callbacks, so whatever a request refers to may be gone by then and is checked again.
 * Pools are made ahead by Prepare or on first use, and are kept by id until DisposePools.
 */
#include "game/effects/effects.h"

#include "engine/assets/fields.h"
#include "engine/core/broker.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/effects/fx_effect.h"
#include "game/effects/pools/async_effect_pool.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/server_link/assets/i_asset_bundles_loader.h"
#include "game/server_link/assets/i_scene_manager.h"

namespace Orv {
namespace {

constexpr int kCountEffectsPerCreateNewPool = 3;
constexpr int kSoldierEffectId = 10;

/// A `Destroy` bag that names the object which fell and the effect that marks its place.
struct DestroyedPlace {
    SceneObject* place = nullptr;
    int effectId = 0;
};

/// An `EffectRequest` bag that a soldier's own effects send with the soldier in it.
struct SoldierEffectRequest {
    IUnitBehaviour* soldier = nullptr;
};

void Report(const IEffects::OnPlaced& onPlaced, SceneObject* placed) {
    if (onPlaced) onPlaced(placed);
}

/// The copy of a surface, "Metal (Instance)", counts as that surface.
std::string WithoutInstanceMark(std::string_view material) {
    // "Metal (Instance)" splits into "Metal (" and ")"; the brackets go, then the trailing space,
    // which leaves "Metal". The rest goes through the same steps, so repeated marks vanish too. If
    // nothing but blanks stands before the mark, npos + 1 wraps to 0 and that part becomes empty.
    const auto mark = material.find("Instance");
    if (mark == material.npos) return std::string(material);
    std::string_view before = material.substr(0, mark);
    std::string_view after = material.substr(mark + std::string_view("Instance").size());
    if (before.ends_with('(')) before.remove_suffix(1);
    if (after.starts_with(')')) after.remove_prefix(1);
    return std::string(before.substr(0, before.find_last_not_of(" \t") + 1)) + WithoutInstanceMark(after);
}

}  // namespace

void PreparedEffect::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("count", count);
}

void Effects::Describe(Fields& fields) {
    ResourcesContainer::Describe(fields);
    fields.Optional("effects", m_effects);
    fields.Optional("materials", m_materials);
    fields.Optional("preparedEffects", m_preparedEffects);
}

void Effects::Inject(Container& services) {
    services.Fill(m_sceneManager, m_options, m_signalBus);
    m_world = &services.Get<World>();
}

void Effects::OnCreated() {
    // Effects are initialised before Prepare, which starts to fill pools from them.
    for (const auto& effect : m_effects) effect->Init(*this, *m_world);
    Prepare();
}

void Effects::OnFirstFrame() {
    ResourcesContainer::OnFirstFrame();
    m_sceneManager->AddSubscriber(*this);
    // A map may already be current by now, so it is read once here as well as on each
    // LoadMapComplete message.
    FollowMap(m_sceneManager->CurrentMap().get());
    m_signalBus->Subscribe<Signals::BundlesLoadedSignal>(*this, [this](const auto&) { LoadMaterials(); });
}

void Effects::OnDestroyed() {
    m_materialsContainerHandler.Release();
    DisposePools();
}

Effects::ResourceList Effects::GetResources() const {
    return {m_effects.begin(), m_effects.end()};
}

void Effects::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Destroy:
        if (const auto fall = Unpack<DestroyedPlace>(parameters); fall.place)
            Play(fall.effectId, fall.place->Position(), fall.place->Rotation());
        return;
    case Message::LoadMapComplete: return FollowMap(Unpack<LoadMapCompleteMessage>(parameters).map);
    case Message::EffectRequest:
        if (const auto* soldier = Unpack<SoldierEffectRequest>(parameters).soldier) Play(kSoldierEffectId, soldier->Transform());
        return;
    default: return;
    }
}

void Effects::FollowMap(const IMapEntity* map) {
    // Without a map the last known location stays in force.
    if (map) m_location = map->Location();
}

void Effects::LoadMaterials() {
    // The signal may come again; a handle that is already valid keeps the table from being
    // requested twice.
    if (m_materialsContainerHandler.IsValid()) return;
    m_materialsContainerHandler = AssetManager::LoadAsync<EffectsMaterialsContainer>("MaterialsContainer");
    m_materialsContainerHandler.OnCompleted(*this, [this] {
        // On failure the table from the component's own fields stays in use, so `m_materials` is
        // not replaced by an empty result.
        if (!m_materialsContainerHandler.Succeeded()) return Log::Error("Can't load MaterialContainer in bundles");
        m_materials = m_materialsContainerHandler.Result();
    });
}

void Effects::Play(int id, SceneObject& parent, OnPlaced onPlaced) {
    // The parent is held by handle because it can be destroyed before the instance arrives.
    // Returning false then sends the instance back to its pool.
    const auto attach = [parent = Handle(parent)](SceneObject& instance) {
        if (!parent) return false;
        instance.SetParent(parent.Get(), Keep::LocalPose);
        instance.SetPose(parent->Position(), parent->Rotation());
        instance.SetLayerRecursively(parent->Layer());
        return true;
    };
    Rent(id, attach, std::move(onPlaced));
}

void Effects::Play(int id, const Vec3& position, const Quat& rotation, OnPlaced onPlaced) {
    const auto move = [position, rotation](SceneObject& instance) {
        instance.SetPose(position, rotation);
        return true;
    };
    Rent(id, move, std::move(onPlaced));
}

void Effects::Play(HitType hit, std::string_view material, const Vec3& point, const Vec3& normal, OnPlaced onPlaced) {
    if (hit == HitType::None) return Report(onPlaced, nullptr);
    const std::string surface = WithoutInstanceMark(material);
    // No value means that neither the surface nor the default is in the table, which is logged. A
    // plain -1 means a known surface without an effect for this hit, and passes silently. Both go
    // on as id -1, for which Rent reports null to the caller.
    const auto id = m_materials->EffectFor(surface, hit);
    if (!id)
        Log::Error("Play hit: {}; material: {}; point: {}; normal: {}", hit, surface.empty() ? "null" : surface, point, normal);
    Play(id.value_or(-1), point, LookRotation(normal), std::move(onPlaced));
}

void Effects::Play(HitType hit, const RaycastHit& where, OnPlaced onPlaced) {
    // The instance is first placed at the hit point and only then parented to the object that was
    // hit, if its collider still exists. `where.collider` itself is read at once, so it must be
    // set on entry.
    Play(hit, where.collider->Material(), where.point, where.normal, [collider = where.collider, onPlaced](SceneObject* placed) {
        if (placed && collider) placed->SetParent(&collider->Owner());
        Report(onPlaced, placed);
    });
}

// Each outcome ends in one report: the placed object, or null when there is no pool, no instance
// or no place left.
void Effects::Rent(int id, Placer place, OnPlaced onPlaced) {
    const auto pool = PoolToPlayFrom(id);
    if (!pool) return Report(onPlaced, nullptr);
    // The callback keeps its own share of the pool, so the pool object outlives its removal from
    // `m_pools` while a request is under way.
    pool->RentAsync([pool, place = std::move(place), onPlaced = std::move(onPlaced)](PoolableEffect* instance) {
        const bool isPlaced = instance && place(instance->Owner());
        if (isPlaced) {
            instance->Owner().SetActive(true);
            // When the play ends, a disposed pool can no longer take the instance back, so its
            // object is destroyed instead.
            instance->PlayTask([pool, instance] { pool->IsDisposed() ? instance->Owner().Destroy() : pool->Return(instance); });
        } else if (instance) {
            // The place is gone; the instance returns without having been activated or played
            // here.
            pool->Return(instance);
        }
        Report(onPlaced, isPlaced ? &instance->Owner() : nullptr);
    });
}

std::shared_ptr<AsyncEffectPool> Effects::PoolToPlayFrom(int id) {
    const auto* row = id < 0 ? nullptr : ResourcesByID().Find(id);
    // Switchable effects are dropped at quality 0 or below, while the others play at any quality.
    // The check precedes the creation of a pool, so a refused effect does not cause one to be
    // made.
    if (!row || (static_cast<const FXEffect&>(**row).switchable && m_options->EffectsQuality() <= 0)) return nullptr;
    if (!m_pools.Find(id)) PrepareEffectAsync(id, kCountEffectsPerCreateNewPool, Owner());
    return m_pools[id]->IsEmpty() ? nullptr : m_pools[id];
}

bool Effects::ReturnToPool(int effectId, PoolableEffect* instance) {
    // Find, unlike the index operator, adds no entry for an unknown id. False tells the caller
    // that the instance was not taken and is still theirs to deal with.
    const auto* pool = m_pools.Find(effectId);
    if (!instance || !pool) return false;
    (*pool)->Return(instance);
    return true;
}

std::optional<EffectTiming> Effects::GetMainModule(int id) const {
    const auto* pool = m_pools.Find(id);
    // None means that no pool exists for the id; a pool that has no timing to give yields a
    // default EffectTiming instead.
    return pool ? std::optional((*pool)->GetMainModule().value_or(EffectTiming{})) : std::nullopt;
}

void Effects::Prepare() {
    // Later calls do nothing until RemoveAllEffects clears the flag.
    if (std::exchange(m_isPrepared, true)) return;
    SceneObject& container = Owner().CreateChild("PreparedEffects");
    for (const auto& [id, count] : m_preparedEffects) PrepareEffectAsync(id, count, container);
}

void Effects::PrepareEffectAsync(int id, int count, SceneObject& container) {
    // The index operator makes an empty slot for a new id. For a known id the existing pool stays
    // under its first container, `container` is ignored, and `count` is still requested: preparing
    // 5 and then 3 makes two preload requests on one pool.
    auto& pool = m_pools[id];
    if (!pool) pool = std::make_shared<AsyncEffectPool>(id, *this, container.CreateChild(fmt::format("Effect {} pool", id)));
    pool->PreloadAsync(count);
}

void Effects::RemoveAllEffects() {
    m_isPrepared = false;
    for (const auto& child : Owner().Children()) child->Destroy();
    DisposePools();
}

void Effects::DisposePools() {
    // The map is emptied before the first Dispose, so a lookup made during disposal finds no pool
    // that is being taken down.
    for (const auto& [id, pool] : std::exchange(m_pools, {})) pool->Dispose();
}

}  // namespace Orv
