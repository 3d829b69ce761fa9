/*
 * Builds a scene with its own service container, in which the range itself plays both the battle
 * controller and the event transport. Units enter through `Spawn` or `Register`, which make them
 * known to the battle and their colliders to the hit lookup. Events that combat raises come back
 * through `RaiseTo`, which unpacks them into `sent` for the test to examine. The two fixtures at
 * the end put a range into a bare world or into the running game.
 */
#include "support/firing_range.h"

#include "engine/animation/register_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/register_physics.h"
#include "engine/rooms/value_codec.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/buffs/buff_dispatcher.h"
#include "game/combat/hits/colliders_container.h"
#include "game/combat/register_combat.h"
#include "game/combat/triggers/action_triggers.h"
#include "game/combat/triggers/time_dispatcher.h"
#include "game/contracts/battle/destroyed_vehicles_info.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/foundation/components/routine_manager.h"
#include "game/vehicles/register_vehicles.h"

namespace Testing {

namespace {

/// Nobody is ever spotted on the range.
struct NoSpotting final : SenderBase, SubscriberBase, IUnitClassIndicators {
    void UnitDetected(IUnitBehaviour*, IUnitBehaviour*) override {}
    void UnitUndetected(IUnitBehaviour*, int) override {}
    void UnitDestroyed(int, int) override {}
};

}  // namespace

// The current world must exist already, and `scene` must be declared before `services`, whose
// container is created for it.
FiringRange::FiringRange() : scene(World::Current().AddScene("Range")), services(Container::CreateFor(*scene)) {
    Dispatcher::SetTransport(static_cast<IEventTransport*>(this));
    services.Bind<IBattleController>().ToInstance(*this);
    services.Bind<IUnitClassIndicators>().ToNew<NoSpotting>();
    services.Bind<IRoutineManager>().ToNewComponent<RoutineManager>();
    services.Bind<ICollidersContainer>().ToTemplate("_BattleContext/CollidersContainer");
    services.Bind<ITimeDispatcher>().ToTemplate("_BattleContext/TimeDispatcher");
    services.Bind<ITriggerSystem>().ToTemplate("_BattleContext/TriggerSystem");
    services.Bind<IBuffDispatcher>().ToNewComponent<BuffDispatcher>();
    services.Bind<BattleDataContainer>().ToNew<BattleDataContainer>();
    services.Bind<DestroyedVehiclesInfo>().ToNew<DestroyedVehiclesInfo>();
}

FiringRange::~FiringRange() {
    // The handle is empty if the scene has gone already, and then there is nothing to unload.
    if (!scene) return;
    World::Current().Unload(*scene);
    // This frame runs in the destructor's body, so `units`, `m_stats` and the other members still
    // exist for whatever the unloading calls.
    World::Current().RunFrame();
}

SceneObject& FiringRange::Make(std::string_view json) {
    // Made beneath the scene's top object, so that it goes when the scene is unloaded.
    return Instantiate(*Template::Parse(json), scene->Top());
}

DummyUnit& FiringRange::Spawn(int playerId, DummyUnit::Control control, std::string_view json) {
    auto& unit = Make(json).AddComponent<DummyUnit>(playerId, control);
    Register(unit);
    return unit;
}

void FiringRange::Register(DummyUnit& unit) {
    AddUnit(unit.PlayerID(), unit);
    // Takes the colliders that the object and its children have at this moment; one added later is
    // not among them.
    services.Get<ICollidersContainer>().AddCollidable(unit.Owner().GetComponentsInChildren<Collider>(), unit);
}

void FiringRange::RaiseTo(std::vector<int> actors, Bytes content) {
    ByteReader reader(content);
    // The id leads the packet and the payload is all that remains, so the id has to be read first.
    const auto id = reader.Read<EventId>();
    const auto payload = EventInfo::CommonDeserialize(id, reader.ReadBytes(reader.Remaining()));
    // One entry for each receiver: actors {2, 3} give two entries with the same id and values,
    // while `RaiseToOthers` gives a single one with receiver 0.
    for (const int actor : actors) sent.push_back({id, actor, payload->As<EventInfo_U>().objects});
}

Bytes FiringRange::Encode(const Value& value) const {
    return EncodeValue(value);
}

Value FiringRange::Decode(ByteSpan bytes) const {
    return DecodeValue(bytes);
}

// The `range` member is built before this body runs, so its scene and bindings are in place before
// the components are registered.
RangeTest::RangeTest() {
    RegisterPhysics(world);
    RegisterAnimation(world);
    RegisterCombat(world);
    RegisterVehicles(world);
}

void CatalogueRangeTest::SetUp() {
    Game();
    // A failed assertion leaves `SetUp` here, with `range` still empty.
    ASSERT_TRUE(RunUntil(&IGameData::ServerDataReceived));
    range.emplace();
}

void CatalogueRangeTest::TearDown() {
    // Has to come before the game quits, because the range's destructor unloads its scene from the
    // current world and runs a frame there.
    range.reset();
    GameTest::TearDown();
}

std::shared_ptr<IConsumableBattle> CatalogueRangeTest::Stock(int id, int amount) {
    // The id must be one that the catalogue knows, as what the lookup returns is dereferenced
    // unchecked.
    auto stock = Get<IMainData>().GetConsumableByID(id)->GetWorkConsumable();
    stock->ChangeAmount(amount);
    return stock;
}

}  // namespace Testing
