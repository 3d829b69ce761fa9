#pragma once

#include "engine/decisions/decision_maker.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/soldiers/unit/soldier_controller.h"

namespace Engine {
class Input;
class NavAgent;
class RenderSystem;
}  // namespace Engine

namespace Orv {

class IUseConsumableBotEvent;

class IBotAIManager;
class IConnector;
class IDevelopmentData;
class SoldierAIContext;
struct BotSettingsNew;
struct BotTypeConfig;
struct MapPoint;

/// What a soldier bot is about.
ENUM(BotStatus, Hide, Attack, Default);

/// A bot's soldier. On the master it walks, turns and fires through the signals that a player's input would send; where to and
/// at whom is up to its decision graphs.
class SoldierBotController final : public SoldierController, public IContextProvider {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    Decisions::Context* GetContext() override;

    /// Keeps its path when the point is far from the navigation mesh.
    void SetMoveTargetPosition(Vec3 point);
    void StopMove();
    bool MoveEnded() const;
    /// What to aim at while the target is visible; null for nothing.
    void SetLookTarget(Handle<SceneObject> target);
    void SetLookPosition(Vec3 point);

    /// Plays the roster's configuration of that behaviour from now on, when there is one; a target given is the one it goes for.
    void SetBehaviour(BotBehaviours behaviour, IUnitBehaviour* target = nullptr);
    const BotTypeConfig* BehaviourConfig() const;

    BotStatus Status() const { return m_status; }
    void SetStatus(BotStatus status) { m_status = status; }

    /// Gives up its cover point and takes the best one from where it stands.
    void SetPointToHide();
    bool CheckPointStillSafe();
    const MapPoint* BestMapPointToHide() const { return m_hidePoint; }
    float DistanceToCover() const { return m_distanceToCover; }

private:
    void InitComponents() override;
    void SetLayersAndTag() override;
    void Subscribes() override;
    void Unsubscribes() override;
    void OnInstantiateEnded() override;
    void AddRestrictions() override;
    void NormalUpdate() override;
    void OnWeaponFired(const WeaponFiredSignal& signal) override;
    void OnUnitTakesDamage(const ShellHitInfo& hit) override;
    void Death(int attackerId) override;

    /// Lets the battle's conditions say when to use what it carries.
    void WatchConsumableConditions();
    void UseConsumableById(int consumableId);
    void FollowDebugPointer();
    void MoveBot();
    void RotateBot();
    Vec3 ChooseLookPoint();
    Vec3 GetFireShiftForCurrentTarget();
    bool BotFireHandle();
    void FreeHidePoint();
    std::vector<Vec3> KnownEnemyPositions() const;
    SceneObject& Eye() const;

    const BotSettingsNew* m_botSettings = nullptr;
    IBotAIManager* m_aiManager = nullptr;
    const Engine::Input* m_keys = nullptr;
    RenderSystem* m_renderer = nullptr;
    IConnector* m_connector = nullptr;
    IDevelopmentData* m_development = nullptr;

    std::shared_ptr<SoldierAIContext> m_aiContext;
    std::shared_ptr<IUseConsumableBotEvent> m_consumableConditions;
    Handle<DecisionMaker> m_decisions;
    Handle<NavAgent> m_agent;
    BotStatus m_status = BotStatus::Default;
    bool m_needMove = false;
    const MapPoint* m_hidePoint = nullptr;
    float m_distanceToCover = 0;  ///< Metres along the path to the cover.

    Handle<SceneObject> m_lookTarget;
    std::optional<Vec3> m_lookPosition;
    Vec3 m_fireShift{0};  ///< By how much this burst is meant to miss.
    bool m_needMissFire = false;
    bool m_canChangeLookPoint = false;
    int m_fireTryCounter = 0;             ///< Shots of this burst.
    float m_afterChangeAimPointTime = 0;  ///< Seconds until the next may begin.
};

}  // namespace Orv
