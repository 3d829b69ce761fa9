#pragma once

#include "game/battle/flow/battle_ending.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class World;
}

namespace Orv {

class ScoreCounter;

struct BaseCapturedMessage;

class IBattleController;
class ILogger;
class IMainData;
class IPlayerListController;
class IPlayerListInfo;
class IProfile;
class IUI;
class IUnitBehaviour;
class UnitSelectController;
struct ShellHitInfo;

/// Asks the local player for a unit whenever one is needed, counts the fallen, and decides when the battle is over.
class GameController final : public MonoSenderBase, public IGameController {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void RequestUnitSelection(WindowShowCause cause) override;
    void EndOnTimeout() override;
    /// Only the first end counts.
    void EndBattle(const BattleOutcome& outcome);
    /// The other one, once a team has neither a living soldier nor a respawn left; -1 until then.
    int GetWinnerTeamNumber() const;

private:
    void OnFirstFrame() override;

    Routine SelectUnitOnceInTeam(WindowShowCause cause);
    void OfferUnits(WindowShowCause cause);
    /// -1 when nothing is to be chosen for the player.
    int AutomaticChoice(WindowShowCause cause) const;
    void AutoChoose(int unitID);

    void OnUnitKilled(const ShellHitInfo& hit);
    void AnnounceKill(IUnitBehaviour& attacker, IUnitBehaviour& victim, const ShellHitInfo& hit);
    void CheckOnDefeat();
    void OnMessageBoxResult(MessageBoxType box, bool isAccepted);
    void OnBaseCaptured(const BaseCapturedMessage& captured) const;
    Routine EndBattleRoutine(BattleOutcome outcome);

    Container* m_services = nullptr;
    World* m_world = nullptr;
    IMainData* m_mainData = nullptr;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    IPlayerListInfo* m_playerListInfo = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    IBattleController* m_battleController = nullptr;
    UnitSelectController* m_unitSelect = nullptr;
    ScoreCounter* m_scoreCounter = nullptr;  ///< Placed in the battle's context.
    ILogger* m_logger = nullptr;

    RoutineHandle m_autoChoose;
    std::vector<Handle<IUnitBehaviour>> m_fallen;  ///< Those whose kill has been counted.
};

}  // namespace Orv
