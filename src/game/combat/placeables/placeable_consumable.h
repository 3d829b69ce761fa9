#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/combat/placeables/placeable_consumable_network.h"
#include "game/combat/placeables/placeable_impacts.h"
#include "game/contracts/combat/i_use_consumable.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/settings.h"

namespace Engine {
class World;
class Physics;
}  // namespace Engine

namespace Orv {

class CheckerAreasOfConsumables;
class IBattleController;
class ILogger;
class IMainData;
class PlaceableConsumableModel;
class PlaceableConsumableNetwork;
struct ThrowableMode;
class PlaceableConsumablePool;
class PlaceableModelPools;

/// Which units a rule picks, seen from a device's owner.
bool IsTargetOf(ImpactTargets rule, bool isSelf, bool isAlly);

/// One device that a unit has laid: it waits, activates, acts on the units in its area and removes itself. Every client runs its
/// own copy under the same battle id; the master decides when it activates. Recycled through `PlaceableConsumablePool`.
class PlaceableConsumable : public Component {
public:
    void Inject(Container& services) override;

    void ToEmplace(int battleId, IConsumableBattle& consumable, CheckerAreasOfConsumables& checker,
                   std::optional<Vec3> position = std::nullopt);
    bool NeedActivate() const;
    void ToActivate(bool forceImmediately);
    void Apply();
    void ToRemove();
    void ResetConsumable();

    bool IsTarget(const IUnitBehaviour& unit, bool isTriggerTarget) const;
    bool IsInImpactArea(const IUnitBehaviour& unit) const;
    bool IsInActivationArea(const IUnitBehaviour& unit) const;
    bool IsInDirectLineOfSight(const IUnitBehaviour& unit) const;
    /// With `last` the later of the two; ties keep this one.
    PlaceableConsumable& CompareByEmplaceTime(PlaceableConsumable& other, bool last);

    int BattleID() const { return m_battleId; }
    int ID() const { return m_id; }
    Vec3 Position() const { return Owner().Position(); }
    Orv::IntersectionPrinciple IntersectionPrinciple() const { return m_intersectionPrinciple; }
    bool Activated() const { return m_activated; }
    bool Emplaced() const { return m_emplaced; }
    const std::vector<Handle<IUnitBehaviour>>& UnitsUnderInfluence() const { return m_unitsUnderInfluence; }
    void AddUnderInfluence(IUnitBehaviour& unit);
    void RemoveFromInfluence(const IUnitBehaviour* unit);
    /// Units that are gone.
    void DropLost();
    const std::vector<UserBuff>& Buffs() const { return m_buffs; }
    const Orv::ParamsPlacement& ParamsPlacement() const { return m_paramsPlacement; }
    const Orv::Settings& Settings() const { return m_settings; }
    double EmplaceTime() const { return m_emplaceTime; }
    int SourceUnitId() const { return m_sourceUnitId; }
    int SourcePlayerId() const { return m_sourcePlayerId; }
    int SourcePlayerTeam() const { return m_sourcePlayerTeam; }
    int Level() const { return m_level; }
    bool IsPremium() const { return m_isPremium; }
    float MaxDistanceImpactArea() const { return m_impactArea ? m_impactArea->MaxDistance() : 0; }
    /// The owner, while it is still the unit that laid the device.
    IUnitBehaviour* SourceUnit() const;
    PlaceableConsumableModel* Model() const { return m_model.Get(); }
    const IImpactOfPlaceableConsumable& Impact() const { return *m_impact; }

    /// Battle id, and whether it is emplaced.
    Signal<int, bool> StatusEmplace;

    /// For tests: a device laid by hand, without model, network or impact.
    void EmplaceFake(int battleId, int consumableId, int sourcePlayerId, int team, const Orv::ParamsPlacement& placement,
                     Vec3 position, double emplaceTime, CheckerAreasOfConsumables& checker);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnPlayerGone(int playerId);
    void OnThrowableMode(const ThrowableMode& mode);
    void MainConsumableRemoved(int battleId);
    void MainConsumableActivated(int battleId);
    /// The owner's client says where it laid the device; every copy stands there.
    void MainConsumableEmplaced(int battleId, Vec3 position);
    void Activate();
    /// The consumable's identity, settings, owner and areas, as laying it begins.
    void TakeOn(IConsumableBattle& consumable);
    void ListenToNetwork();
    /// Puts the impact and activation areas where the device stands, and picks its impact.
    void PlaceAreas();
    /// Activates the device once its set duration has run out, if it has one.
    void StartDuration();
    void RentModel(std::optional<Vec3> position);
    void DespawnThis();
    void RecentreAreas();

    IBattleController* m_battleController = nullptr;
    ILogger* m_logger = nullptr;
    IBuffDispatcher* m_buffDispatcher = nullptr;
    IPlayerListController* m_players = nullptr;
    IClockEmplace* m_clockEmplace = nullptr;
    PlaceableConsumableNetwork* m_network = nullptr;
    PlaceableConsumablePool* m_pool = nullptr;
    PlaceableModelPools* m_modelPools = nullptr;
    IMainData* m_mainData = nullptr;
    CheckerAreasOfConsumables* m_checker = nullptr;

    std::vector<Handle<IUnitBehaviour>> m_unitsUnderInfluence;
    int m_sourceUnitId = 0;
    int m_sourcePlayerId = 0;
    int m_sourcePlayerTeam = -1;
    int m_level = 0;
    bool m_isPremium = false;
    std::optional<Sphere> m_impactArea;
    std::optional<Sphere> m_activationArea;
    ImpactTargets m_impactTargets = ImpactTargets::All;
    ImpactTargets m_triggerTargets = ImpactTargets::All;
    Vec3 m_startPosition{0};      ///< Metres.
    float m_delayActivation = 0;  ///< Seconds.
    Orv::IntersectionPrinciple m_intersectionPrinciple = IntersectionPrinciple::OnlyLast;
    bool m_activateOnlyInDirectLineOfSight = false;
    Orv::Settings m_settings;
    Orv::ParamsPlacement m_paramsPlacement;
    std::vector<UserBuff> m_buffs;
    int m_battleId = 0;
    int m_id = 0;
    bool m_waitDelay = false;
    bool m_activated = false;
    bool m_emplaced = false;
    double m_emplaceTime = 0;  ///< Seconds on the room's clock.
    bool m_isFirstApply = true;
    bool m_isWatchingImpact = false;
    RoutineHandle m_delayActivate;
    RoutineHandle m_duration;
    Subscription m_impactEnd;
    Subscription m_removed, m_activatedNotice, m_emplacedNotice;
    SharedImpact m_impact;
    std::vector<SharedImpact> m_impacts;
    SharedImpact m_impactDefault;
    Handle<PlaceableConsumableModel> m_model;
    Vec3 m_modelUp{0};  ///< A unit vector in world space: the model's up, or zero before it is placed.
    Physics* m_physics = nullptr;
};

/// Keeps the devices of a battle, four to start with, one more whenever all are in use.
class PlaceableConsumablePool final : public Object {
public:
    void Inject(Container& services) override;
    PlaceableConsumable& Spawn(int battleId, IConsumableBattle& consumable, std::optional<Vec3> position);
    void Despawn(PlaceableConsumable& device);
    const std::vector<Handle<PlaceableConsumable>>& Items() const { return m_items; }
    /// The live device of a battle id.
    PlaceableConsumable* Find(int battleId) const;

private:
    PlaceableConsumable& Make();

    CheckerAreasOfConsumables* m_checker = nullptr;
    Handle<SceneObject> m_holder;
    std::vector<Handle<PlaceableConsumable>> m_items;
    World* m_world = nullptr;
};

/// Turns a unit's use of a placeable consumable into a device in front of it.
class UsePlaceableConsumable final : public IUseConsumable {
public:
    void Inject(Container& services) override;
    void Use(int viewId) override;
    /// Where a device is cast from: this client's own soldier aims with `camera`, anybody else from their own eyes.
    static Ray PlacementRay(const IUnitBehaviour& owner, const SceneObject* camera);

private:
    PlaceableConsumablePool* m_pool = nullptr;
    PlaceableConsumableNetwork* m_network = nullptr;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
