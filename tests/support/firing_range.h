#pragma once

#include "engine/inject/container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/foundation/events/dispatcher.h"
#include "support/dummy_unit.h"
#include "support/engine_world.h"
#include "support/game_fixture.h"

namespace Testing {

/// Remembers the messages that it hears.
struct MessageLog final : ISubscriber {
    void Reaction(Message message, const Parameters& parameters) override { heard.emplace_back(message, parameters); }

    std::vector<std::pair<Message, Parameters>> heard;
};

/// A scene with combat's real services and none of a battle's course. This client is actor 1 and master; what it sends to the
/// other players is read back from its bytes.
class FiringRange final : public SenderBase, public SubscriberBase, public IBattleController, public IEventTransport {
public:
    static constexpr int kOthers = 0;
    static constexpr int kMaster = -1;

    /// An event that left this client.
    struct Sent {
        EventId id;
        int receiver;  ///< An actor, `kOthers` or `kMaster`.
        ValueList values;
    };

    FiringRange();
    ~FiringRange() override;

    SceneObject& Make(std::string_view json);
    /// Puts a dummy on a new object, and registers it and its colliders.
    DummyUnit& Spawn(int playerId, DummyUnit::Control control = DummyUnit::Control::Mine, std::string_view json = "{}");
    void Register(DummyUnit& unit);

    const OrderedMap<int, Handle<IUnitBehaviour>>& Units() const override { return units; }
    IUnitBehaviour* GetUnitByPlayerID(int playerId) const override { return units.ValueOr(playerId, nullptr).Get(); }

    Handle<Scene> scene;
    Container& services;
    OrderedMap<int, Handle<IUnitBehaviour>> units;
    std::vector<Sent> sent;
    bool isMaster = true;

private:
    int LocalActor() const override { return 1; }
    std::vector<int> Actors() const override { return {1, 2, 3}; }
    bool IsMaster() const override { return isMaster; }
    void RaiseToOthers(Bytes content) override { RaiseTo({kOthers}, content); }
    void RaiseToMaster(Bytes content) override { RaiseTo({kMaster}, content); }
    void RaiseTo(std::vector<int> actors, Bytes content) override;
    Bytes Encode(const Value& value) const override;
    Value Decode(ByteSpan bytes) const override;

    LayerMask HitMask() const override { return LayerMask::All(); }
    LayerMask EnemyMask() const override { return {}; }
    LayerMask TerrainLayerMask() const override { return {}; }
    std::vector<Handle<IUnitBehaviour>> GetUnitsByTeam(int) const override { return {}; }
    void AddUnit(int playerID, IUnitBehaviour& unit) override { units.Set(playerID, unit); }
    IUnitBehaviour* CurrentUnit() const override { return GetUnitByPlayerID(LocalActor()); }
    void SetMainVehicle(IUnitBehaviour&) override {}
    PlayerStats& GameStat() override { return m_stats; }
    bool PlayerInBattle() const override { return true; }
    bool SpectatorMode() const override { return false; }
    int TimeRemaining() const override { return 0; }
    float TimeInBattleLocal() const override { return 0; }
    float TimeInBattlePhoton() const override { return 0; }
    float TimeAfterStartBattlePhoton() const override { return 0; }
    int TimeToCloseRoom() const override { return 0; }
    void RegisterMaster(IMaster*) override {}
    void AddActiveAbility(IConsumableBattle&) override {}
    void RemoveActiveAbility(IConsumableBattle&) override {}
    void EndBattle(EndBattleCause, bool) override {}
    void ExitToHangarAfterDisconnect() override {}
    bool NormalDisconnect() const override { return true; }
    bool IsEnoughPlayers() const override { return true; }

    PlayerStats m_stats;
};

/// The range in a bare world.
class RangeTest : public WorldTest {
protected:
    RangeTest();
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Clock::kVirtualStep)); }
    /// The errors so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    FiringRange range;
};

/// The range in the running game, once its catalogue has arrived.
class CatalogueRangeTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// The player's stock of a consumable.
    std::shared_ptr<IConsumableBattle> Stock(int id, int amount);

    std::optional<FiringRange> range;
};

}  // namespace Testing
