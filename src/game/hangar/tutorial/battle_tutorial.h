#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/events/event_record.h"
#include "game/hangar/tutorial/tutor_step.h"

namespace Engine {
class World;
}

namespace Orv {

class IAnalytics;
class IAppsFlyerImpl;
class IBattleController;
class IBattleStatistics;
class IBuffDispatcher;
class ICheckPoint;
class IIndicator;
class ILogger;
class IMainData;
class IProfile;
class ISceneManager;
class ITutorialTarget;
class IUI;
class IUnitBehaviour;

/// The lessons of the first battle, in the order of their numbers.
ENUM(BattleLessons, Greetings, Move, Turret, Throttle, UpDown, PickUpBonus, Fire, UseDefense, KillEnemies, CheckPoints);

/// A lesson of the first battle that the player has just accomplished, as `EventId::BattleLessonAccomplished` tells it.
struct BattleLessonAccomplished {
    using Payload = EventInfo_I;
    BattleLessons lesson{};
};

/// A set of attribute multipliers for the tutorial's bots.
struct TutorBotRatios {
    int id = -1;
    Settings ratios;

    void Describe(Fields& fields);
};

/// The scripted first battle, on the tutorial map: its steps teach moving, aiming, the way through the checkpoints and a
/// fight with a bot, each with the coach's text and a task line. At the end, or on a skip, it marks itself done on the profile,
/// saves, and ends the battle as finished.
class BattleTutorial final : public MonoSenderBase, public IBattleTutorial, public virtual ISubscriber {
public:
    static constexpr float kAfterStepStart = 0.3f;  ///< Seconds between a step's start and its lesson.
    static constexpr float kBotSettle = 2;          ///< Seconds after the bot's unit appears.
    static constexpr float kRepairCheck = 1;        ///< Seconds between two checks of the repair lesson.
    static constexpr float kZoomCheck = 0.5f;       ///< Seconds between two checks of the zoom lesson.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool IsCompleted() const;
    BattleLessons CurrentBattleLesson() const { return m_currentBattleLesson; }
    void SetCurrentBattleLesson(BattleLessons lesson) { m_currentBattleLesson = lesson; }
    const std::vector<int>& ConsumableIds() const override { return m_consumableIds; }
    void Skip(bool passToController) override;
    void AddCheckPoint(ICheckPoint& point);
    void AddTutorialTarget(ITutorialTarget& target);

    /// Where the current step's bots roam.
    std::vector<Vec3> BotPoints() const override;
    static Vec3 ArrowPosition() { return {0, 3, 12}; }
    bool TaskWaiter() const { return m_taskWaiter; }
    int GoalShoots() const { return m_goalShoots; }
    int CurrentStepIndex() const { return m_currentStepIndex; }
    const TutorStep* CurrentStep() const;
    bool TutorMessageVisible() const { return m_tutorMessageVisible; }
    void SetTutorMessageVisible(bool visible) { m_tutorMessageVisible = visible; }

    // Routines the map starts by itself rather than through a step.
    /// Greets the player by voice, marks the greeting done, hides the coach's words and lets the bots roam.
    Routine GreetingsComander();
    Routine ShowReminder();
    Routine HideTutorMessage();
    /// Waits for the player's shots to reach the goal; the step it runs in is not ended by it.
    Routine FireLesson();
    /// Every bot of the roster roams the current step's points.
    void SetTutorialBots();
    /// Every bot of the roster goes for the player's unit.
    void SetAgressorBots();

    static constexpr float kGreetingVoice = 4;  ///< Seconds the greeting is spoken.
    static constexpr float kMessageHide = 4;    ///< Seconds the coach's words take to go.
    static constexpr float kReminderDelay = 5;  ///< Seconds before a reminder goes.

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnMainTankAppeared();
    void Init();
    void NextStep();
    Routine DelayBeforeStartStep(int index);
    void StartStep(int index);
    Routine WaitForComplete(int index, Routine lesson, bool hasLesson);
    void AdditionalActions(const TutorStep& step);
    void AddMapIndicator(IIndicator* target);
    void RemoveMapIndicator();
    void SendTutorial(const TutorStep& step);
    void Complete(bool layoutRequest);
    Routine SkipRoutine(bool layoutRequest);
    void LeaveOfflineBattle();
    void ApplyRatios(IUnitBehaviour& unit, const Settings& ratios, bool hitPointsToo);
    const TutorBotRatios* GetBotRatios(int id) const;
    IUnitBehaviour* PlayersUnit() const;
    SceneObject* AimOf(const IUnitBehaviour& unit) const;

    Routine MoveLesson();
    Routine TurretLesson();
    Routine LookAtLesson(Handle<SceneObject> target);
    /// None when the step's target is not registered.
    Routine CheckPointsLesson(std::optional<std::vector<Handle<ICheckPoint>>> points);
    Routine AttackLesson(int botBehaviour, int botRatiosID);
    Routine RepairLesson();
    Routine ShootLesson();
    Routine ZoomLesson();

    void SetUpArrow();
    void ShowArrow(bool show);
    void TurnArrow(const Vec3& target);

    BattleLessons m_currentBattleLesson = BattleLessons::Greetings;
    float m_goalDistanceMoveLesson = 10;  ///< Metres on the ground.
    int m_goalShoots = 1;
    float m_goalAngleTurretLesson = 35;  ///< Degrees.
    float m_timeLookAtLesson = 0.5f;     ///< Seconds of turning.
    Handle<SceneObject> m_arrow;
    std::vector<TutorStep> m_steps;
    std::vector<ButtonKey> m_denyButtons;
    std::vector<Axis> m_denyAxises;
    std::vector<int> m_consumableIds;
    Settings m_ratiosForMe;
    std::vector<TutorBotRatios> m_botRatios;
    std::vector<BotBehaviours> m_behaviours;

    int m_currentStepIndex = -1;
    std::vector<Handle<ICheckPoint>> m_checkPoints;
    OrderedMap<int, Handle<ITutorialTarget>> m_tutorialTargets;
    RoutineHandle m_currentRoutine;
    bool m_taskWaiter = false;
    bool m_tutorMessageVisible = true;
    bool m_inited = false;
    bool m_battleLayoutInited = false;
    bool m_vehicleCreated = false;
    bool m_ratiosApplied = false;
    bool m_completed = false;
    Handle<IIndicator> m_currentMapIndicator;
    KelWindow m_waitForWindow = KelWindow::None;

    ISceneManager* m_sceneManager = nullptr;
    IInput* m_input = nullptr;
    IProfile* m_profile = nullptr;
    IMainData* m_mainData = nullptr;
    IUI* m_ui = nullptr;
    IBattleController* m_battleController = nullptr;
    IBattleStatistics* m_battleStatistics = nullptr;
    IBuffDispatcher* m_buffDispatcher = nullptr;
    IAppsFlyerImpl* m_attribution = nullptr;
    IAnalytics* m_analytics = nullptr;
    ILogger* m_logger = nullptr;
    Container* m_container = nullptr;
    Engine::World* m_world = nullptr;
};

}  // namespace Orv
