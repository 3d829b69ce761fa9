#pragma once

#include "game/contracts/effects/i_effects.h"
#include "game/effects/effects_materials_container.h"
#include "game/server_link/assets/resources_container.h"

namespace Engine {
class Broker;
class World;
}  // namespace Engine

namespace Orv {

class AsyncEffectPool;
class FXEffect;
class IMapEntity;
class IOptions;
class ISceneManager;

/// An effect of which instances are made ahead of their first use.
struct PreparedEffect {
    void Describe(Fields& fields);

    int id = 0;
    int count = 0;
};

/// Plays the game's visual effects from one pool for each id.
class Effects final : public ResourcesContainer, public IEffects {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// The effect is drawn on its parent's layer, so that a flash on a first-person weapon is seen by the weapon's camera.
    void Play(int id, SceneObject& parent, OnPlaced onPlaced = {}) override;
    void Play(int id, const Vec3& position, const Quat& rotation, OnPlaced onPlaced = {}) override;
    void Play(HitType hit, std::string_view material, const Vec3& point, const Vec3& normal, OnPlaced onPlaced = {}) override;
    void Play(HitType hit, const RaycastHit& where, OnPlaced onPlaced = {}) override;
    bool ReturnToPool(int effectId, PoolableEffect* instance) override;
    std::optional<EffectTiming> GetMainModule(int id) const override;

    void Prepare() override;
    void PrepareEffectAsync(int id, int count, SceneObject& container) override;
    void RemoveAllEffects() override;
    FXLocation Location() const override { return m_location; }

private:
    /// Puts an instance in its place; false when that place is gone.
    using Placer = std::function<bool(SceneObject&)>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    ResourceList GetResources() const override;

    void Rent(int id, Placer place, OnPlaced onPlaced);
    /// Null when the effect is not to be played.
    std::shared_ptr<AsyncEffectPool> PoolToPlayFrom(int id);
    void FollowMap(const IMapEntity* map);
    void LoadMaterials();
    void DisposePools();

    std::vector<std::shared_ptr<FXEffect>> m_effects;
    std::vector<PreparedEffect> m_preparedEffects;
    std::shared_ptr<EffectsMaterialsContainer> m_materials = std::make_shared<EffectsMaterialsContainer>();
    AssetHandle<EffectsMaterialsContainer> m_materialsContainerHandler;
    OrderedMap<int, std::shared_ptr<AsyncEffectPool>> m_pools;
    FXLocation m_location = FXLocation::Common;
    bool m_isPrepared = false;
    ISceneManager* m_sceneManager = nullptr;
    IOptions* m_options = nullptr;
    Broker* m_signalBus = nullptr;
    World* m_world = nullptr;
};

}  // namespace Orv
