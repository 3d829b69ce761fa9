#pragma once

#include "game/bots/roster/bot_chooser_consumables.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/realtime/players/player_controller.h"

namespace Orv {

class BotDispatcher;
class IBotChooserUnit;
class IUnitBattle;
struct EventInfo_U;

/// A bot as a player of the room. It is on every client; the master's copy makes its choices and sends it into battle.
class BotController final : public PlayerController {
public:
    /// What a new choice replaces.
    enum class ConsumablesForBattle { TakeNew, TakeNewButShells, TakeSelected, NotTake, OnlyShells, Weapons };

    void Inject(Container& services) override;
    void OnNetworkCreated(NetworkView& view, int sender) override;
    void OnWriteStream(ValueList& stream) override;
    void OnReadStream(StreamReader& stream) override;

    BotBehaviours BotBehaviour() const { return m_behaviour; }
    int SelectedUnit() const { return m_selectedUnit; }
    /// One id for each spawn.
    const std::vector<int>& UsedUnits() const { return m_usedUnits; }
    const BotConsumables& Consumables() const { return m_consumables; }
    std::vector<int> ConsumableIds() const;
    /// The id of the first of a kind; -1 when there is none.
    int GetSelectedConsumable(EntityType type) const;
    bool IsInBattle() const { return m_isInBattle; }
    int NumberOfAllowedRespawnsBot() const { return PlayerInfo()->Details().maxRespawns; }
    bool CanToJoinTheBattle() const { return std::ssize(m_usedUnits) <= NumberOfAllowedRespawnsBot(); }

    /// Spawns the bot's unit after a delay, unless it is in battle by then.
    void ToBattle(bool selectNewUnit, float delaySeconds = 0);
    void SelectUnitAndConsumables(ConsumablesForBattle mode);
    /// -1 when there is none to choose.
    int SelectUnit();
    void SelectConsumables(ConsumablesForBattle mode);
    void DropConsumables(EntityType type);

private:
    Routine EnterBattle(bool selectNewUnit, float delaySeconds);
    void ToSpawn();
    void RespawnLater();
    void ReplaceConsumables(const TypeCounts& wanted);
    void OnUnitTakesDamage(const EventInfo_U& info);
    void OnUnitKilled(const EventInfo_U& info);
    void OnIamMaster();

    BotDispatcher* m_dispatcher = nullptr;
    IBotChooserUnit* m_chooserUnit = nullptr;
    IBotChooserConsumables* m_chooserConsumables = nullptr;
    IMainData* m_mainData = nullptr;

    BotBehaviours m_behaviour = BotBehaviours::Agressor;
    IUnitBattle* m_unit = nullptr;
    int m_selectedUnit = 0;
    std::vector<int> m_usedUnits;
    BotConsumables m_consumables;
    bool m_battleEnded = false;
    bool m_isInBattle = false;
};

}  // namespace Orv
