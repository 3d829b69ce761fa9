/*
 * Drives the scripted first battle as a chain of steps. The player's tank appearing leads to Init,
 * which takes away the denied inputs and calls NextStep; from there each step goes through
 * DelayBeforeStartStep, StartStep and WaitForComplete, which calls NextStep again until the steps
 * run out and Complete ends the battle. A lesson reports back by clearing m_taskWaiter or by
 * simply ending. Messages from the input, the UI and the scene manager can cut the chain short
 * through Skip.
 */
#include "game/hangar/tutorial/battle_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_check_point.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hud/tutorial_task_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_analytics.h"
#include "game/contracts/social/i_apps_flyer_impl.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/hangar/tutorial/tutorial_target.h"
#include "game/hangar/view/hangar_controller.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_layer/events/window_activated_alpha_event.h"

namespace Orv {
namespace {

constexpr int kBattleTutorialId = IProfile::kBattleTutorial;
constexpr int kCheckPointIdLimit = 1000;  ///< Points above it go to the end, whatever their order.
constexpr int kDispatcherOrder = 3;

}  // namespace

void TutorBotRatios::Describe(Fields& fields) {
    fields.Optional("id", id);
    fields.Optional("ratios", ratios);
}

void BattleTutorial::Describe(Fields& fields) {
    fields.Optional("currentBattleLesson", m_currentBattleLesson);
    fields.Optional("goalDistanceMoveLesson", m_goalDistanceMoveLesson);
    fields.Optional("goalShoots", m_goalShoots);
    fields.Optional("goalAngleTurretLesson", m_goalAngleTurretLesson);
    fields.Optional("timeLookAtLesson", m_timeLookAtLesson);
    fields.Optional("arrow", m_arrow);
    fields.Optional("steps", m_steps);
    fields.Optional("denyButtons", m_denyButtons);
    fields.Optional("denyAxises", m_denyAxises);
    fields.Optional("consumableIds", m_consumableIds);
    fields.Optional("ratiosForMe", m_ratiosForMe);
    fields.Optional("botRatios", m_botRatios);
    fields.Optional("behaviours", m_behaviours);
}

void BattleTutorial::Inject(Container& services) {
    services.Fill(m_sceneManager, m_input, m_profile, m_mainData, m_ui, m_battleController, m_battleStatistics, m_buffDispatcher);
    // These two services may be absent, so their pointers can stay null and must be tested before
    // use.
    m_attribution = services.TryGet<IAppsFlyerImpl>();
    m_analytics = services.TryGet<IAnalytics>();
    m_logger = &services.Get<ILogger>("tutor");
    m_container = &services;
    services.Fill(m_world);
}

void BattleTutorial::OnCreated() {
    // Stopping the routines first keeps a waiting step from going on to the next one after the
    // battle is over.
    Dispatcher::Subscribe(
        EventId::BattleEnd, *this,
        [this] {
            StopAllRoutines();
            LeaveOfflineBattle();
        },
        kDispatcherOrder);
    Dispatcher::Subscribe(EventId::UnitKilled, *this, [] {}, kDispatcherOrder);
    for (TutorStep& step : m_steps) step.Init(m_input);
}

void BattleTutorial::OnFirstFrame() {
    // This check comes before the subscriptions, so a player who has already finished the tutorial
    // hears none of its messages and starts no steps.
    if (m_profile->BattleTutorialCompleted()) return DestroyComponent();
    for (ISender* sender : std::initializer_list<ISender*>{m_input, m_ui, m_sceneManager}) sender->AddSubscriber(*this);
    AddSubscriber(*m_input);
    AddSubscriber(*m_ui);
    Dispatcher::Subscribe(EventId::MainTankAppeared, *this, [this] { OnMainTankAppeared(); });
    if (m_attribution) m_attribution->TrackBattleTutorStart(m_profile->ID());
    if (m_analytics) AddSubscriber(*m_analytics);
    if (m_arrow) m_arrow->SetActive(false);
}

void BattleTutorial::OnDestroyed() {
    // The inputs are taken away in Init, so a component destroyed before that has nothing to give
    // back. After it the full lists are enabled again, including what the steps have already
    // allowed.
    if (!m_inited) return;
    for (const Axis axis : m_denyAxises)
        Event(Message::EnableAxis, EnableAxisMessage{.axis = axis, .isEnabled = true}.ToParameters());
    for (const ButtonKey key : m_denyButtons)
        Event(Message::EnableButton, EnableButtonMessage{.key = key, .isEnabled = true}.ToParameters());
}

// Init erases the id from this list, so a tutorial that is being played again reads as not
// completed until Complete marks it once more.
bool BattleTutorial::IsCompleted() const {
    const auto& done = m_profile->AccomplishedTutorials();
    return std::ranges::find(done, kBattleTutorialId) != done.end();
}

// Null before the first step, when the index is -1, and after the last one, when it equals the
// number of steps.
const TutorStep* BattleTutorial::CurrentStep() const {
    return m_currentStepIndex >= 0 && m_currentStepIndex < std::ssize(m_steps) ? &m_steps[m_currentStepIndex] : nullptr;
}

std::vector<Vec3> BattleTutorial::BotPoints() const {
    const TutorStep* step = CurrentStep();
    return step ? step->botPoints : std::vector<Vec3>();
}

// Null as long as the player list, the player or his unit is missing, so callers test it at each
// use and do not keep it from one frame to the next.
IUnitBehaviour* BattleTutorial::PlayersUnit() const {
    const IPlayerListInfo* players = m_mainData->PlayerListInfo();
    const SharedPlayer me = players ? players->MyPlayer() : nullptr;
    return me ? me->CurrentUnit().Get() : nullptr;
}

void BattleTutorial::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button:
        // Only the press counts; the release of the same button is ignored.
        if (const auto button = Unpack<ButtonMessage>(parameters);
            button.key == ButtonKey::SkipTutor && button.mode == ButtonMode::Down) {
            Skip(true);
        }
        return;
    case Message::LoadMapComplete:
        if (m_sceneManager->InBattle() && m_profile->BattleTutorialCompleted()) DestroyComponent();
        return;
    // The player is already leaving, so the battle ends without a layout request, unlike a skip by
    // the button, which passes true.
    case Message::QuitToHangar: m_currentRoutine.Stop(); return Skip(false);
    // A step that waits for a window has its text sent from here and not from StartStep.
    case Message::WindowAppeared:
        if (const TutorStep* step = CurrentStep(); step && Unpack<WindowAppearedMessage>(parameters).window == m_waitForWindow)
            SendTutorial(*step);
        return;
    // This flag does not hold Init back; it is only reported in Init's log line.
    case Message::BattleLayoutInited: m_battleLayoutInited = true; return;
    default: return;
    }
}

void BattleTutorial::OnMainTankAppeared() {
    IUnitBehaviour* unit = PlayersUnit();
    if (!unit || !unit->IsMine()) return;
    // ApplyRatios multiplies the unit's settings, so the flag lets it run once; a second
    // appearance of the tank would otherwise multiply them again.
    if (!std::exchange(m_ratiosApplied, true)) ApplyRatios(*unit, m_ratiosForMe, false);
    m_vehicleCreated = true;
    Init();
}

// Runs once, and only after the tank has appeared. A later call, such as from another appearance
// of the tank, ends in the log line and leaves the steps as they are.
void BattleTutorial::Init() {
    if (m_inited || !m_vehicleCreated) {
        return m_logger->Error("[BattleTutorial] RETURN! battleLayoutInited: {}, vehicleCreated: {}", Value(m_battleLayoutInited),
                               Value(m_vehicleCreated));
    }
    m_inited = true;
    std::erase(m_profile->AccomplishedTutorials(), kBattleTutorialId);
    for (const Axis axis : m_denyAxises)
        Event(Message::EnableAxis, EnableAxisMessage{.axis = axis, .isEnabled = false}.ToParameters());
    for (const ButtonKey key : m_denyButtons)
        Event(Message::EnableButton, EnableButtonMessage{.key = key, .isEnabled = false}.ToParameters());
    // The greeting and the count of shots run beside the steps and do not hold them up. NextStep
    // then takes the index from -1 to 0.
    Start(GreetingsComander());
    Start(FireLesson());
    NextStep();
}

// The index goes up before the test: with three steps the fourth call makes it 3 and completes the
// tutorial. With no steps at all the first call does so.
void BattleTutorial::NextStep() {
    if (++m_currentStepIndex >= std::ssize(m_steps)) return Complete(true);
    Start(DelayBeforeStartStep(m_currentStepIndex));
}

// The old mark leaves the minimap before the delay, so it is not shown while the next step is
// pending. CurrentStep already gives the new step during that time.
Routine BattleTutorial::DelayBeforeStartStep(int index) {
    RemoveMapIndicator();
    co_await Seconds(m_steps[index].startDelay);
    StartStep(index);
}

void BattleTutorial::RemoveMapIndicator() {
    if (m_currentMapIndicator) {
        Event(Message::RemoveIndicator,
              Pack(IndicatorEvent{.indicator = m_currentMapIndicator, .windows = {KelWindow::BattleMiniMap}}));
    }
    m_currentMapIndicator = nullptr;
}

// Sends or postpones the step's text, sets off its camera and buff effects, picks the lesson by
// the step's type and hands it to WaitForComplete, which starts it later.
void BattleTutorial::StartStep(int index) {
    const TutorStep& step = m_steps[index];
    if (step.WaitForWindow() == KelWindow::None) {
        SendTutorial(step);
    } else {
        m_waitForWindow = step.WaitForWindow();
    }
    if (step.cameraQuake) {
        if (auto* camera = m_container->TryGet<IMainCamera>()) camera->Quake();
    }
    IUnitBehaviour* unit = PlayersUnit();
    // A buffOn of -1 means that the step gives no buff.
    if (step.buffOn != -1 && unit) m_buffDispatcher->AddBuff(unit->BuffController(), -1, step.buffOn, 0, false, false);
    // Null for an id that no target has registered, so targets must be added before the step that
    // uses them starts.
    const Handle<ITutorialTarget> target = m_tutorialTargets.ValueOr(step.targetID, nullptr);

    std::optional<Routine> lesson;
    // A step with targetID -1 gets no lesson, whatever its type, and lasts only for its
    // completeDelay.
    if (step.targetID != -1) {
        if (step.stepType == TutorStepType::CheckPoints) {
            // An empty optional means that the target is not registered, an empty list that it has
            // no points; CheckPointsLesson logs the two apart.
            std::optional<std::vector<Handle<ICheckPoint>>> points;
            if (target) {
                points.emplace();
                // Inactive points are included because CheckPointsLesson switches each one on only
                // when its turn comes.
                for (const auto& point : target->Root().GetComponentsInChildren<ICheckPoint>(Search::IncludeInactive))
                    points->push_back(point);
            }
            lesson = CheckPointsLesson(std::move(points));
        } else {
            // Checkpoint steps do not come this way: their lesson marks the points on the minimap
            // one after another.
            AddMapIndicator(target.Get());
            switch (step.stepType) {
            case TutorStepType::LookAt:
                // Among these lessons only this one needs the target itself; the others start even
                // if it was not found.
                if (target) lesson = LookAtLesson(target->Root());
                break;
            case TutorStepType::Attack: lesson = AttackLesson(step.botBehaviour, step.botRatiosID); break;
            case TutorStepType::Rotate: lesson = TurretLesson(); break;
            case TutorStepType::Move: lesson = MoveLesson(); break;
            case TutorStepType::Repair: lesson = RepairLesson(); break;
            case TutorStepType::Shoot: lesson = ShootLesson(); break;
            case TutorStepType::Zoom: lesson = ZoomLesson(); break;
            default: break;
            }
        }
    }
    const bool hasLesson = lesson.has_value();
    // The flag travels with the routine because a default Routine stands in when there is no
    // lesson and must not be started.
    Start(WaitForComplete(index, hasLesson ? std::move(*lesson) : Routine(), hasLesson));
    if (target) target->Complete();
}

void BattleTutorial::AddMapIndicator(IIndicator* target) {
    const TutorStep* step = CurrentStep();
    if (!step || !step->showOnMinimap) return;
    // Kept so that RemoveMapIndicator can name the same indicator when the step or the checkpoint
    // is over.
    m_currentMapIndicator = target;
    if (target) Event(Message::AddIndicator, Pack(IndicatorEvent{.indicator = target, .windows = {KelWindow::BattleMiniMap}}));
}

// Owns the end of a step: it starts the lesson, waits for it or for the delay, stops it and moves
// on. The step is held by reference across the waits, so m_steps must not be resized while the
// tutorial runs.
Routine BattleTutorial::WaitForComplete(int index, Routine lesson, bool hasLesson) {
    const TutorStep& step = m_steps[index];
    co_await Seconds(kAfterStepStart);
    AdditionalActions(step);
    if (hasLesson) {
        // Raised before the lesson starts, because a lesson such as ShootLesson clears it without
        // waiting, and raising it afterwards could wipe out that signal.
        m_taskWaiter = true;
        m_currentRoutine = Start(std::move(lesson));
    }
    // Without a delay only the end of the lesson's routine counts, not m_taskWaiter, and a step
    // with no lesson passes at once. RepairLesson loops without end, so its step needs a positive
    // completeDelay.
    if (step.completeDelay <= 0) {
        if (hasLesson) co_await Until([this] { return !m_currentRoutine.IsRunning(); });
    } else {
        // The step ends at whichever comes first. With a completeDelay of 5, a lesson that clears
        // the flag after 2 seconds ends it at about 2; with no lesson it lasts the full 5.
        for (float passed = 0; !(hasLesson && !m_taskWaiter) && passed < step.completeDelay; passed += Time::Delta()) {
            co_await EndOfFrame();
        }
    }
    // The delay may have run out first, and a lesson left running could clear m_taskWaiter for the
    // step after it.
    m_currentRoutine.Stop();
    if (step.complete) {
        Event(Message::TutorialTask,
              TutorialTaskMessage{.id = step.id, .elementID = step.elementID, .state = TaskState::End}.ToParameters());
    }
    NextStep();
}

void BattleTutorial::AdditionalActions(const TutorStep& step) {
    // Ids without a registered target are passed over here and in the loop below.
    for (const int id : step.enableTaskTargets) {
        if (const auto target = m_tutorialTargets.ValueOr(id, nullptr)) target->SetActive(true);
    }
    for (const int id : step.disableTaskTargets) {
        if (const auto target = m_tutorialTargets.ValueOr(id, nullptr)) target->SetActive(false);
    }
    for (const TutorUIElemetnActivater& element : step.enableElements) {
        // Each entry is meant either for mobile or for the other platforms, and only the matching
        // ones are sent.
        if (element.forMobile == m_input->IsMobile())
            Event(Message::WndActivatedAlpha,
                  Pack(WndActivatedAlphaEvent{.isActive = element.enabled, .window = element.window}));
    }
    // Lifts what Init denied. The steps never deny an input again, so it stays allowed for the
    // rest of the tutorial.
    for (const Axis axis : step.allowAxises)
        Event(Message::EnableAxis, EnableAxisMessage{.axis = axis, .isEnabled = true}.ToParameters());
    for (const ButtonKey key : step.allowButtons)
        Event(Message::EnableButton, EnableButtonMessage{.key = key, .isEnabled = true}.ToParameters());
}

void BattleTutorial::SendTutorial(const TutorStep& step) {
    Event(Message::TutorialTask, TutorialTaskMessage{.id = step.id,
                                                     .elementID = step.elementID,
                                                     .text = step.text,
                                                     .textDuration = step.textDuration,
                                                     .taskText = step.taskText,
                                                     .panel = step.Panel(),
                                                     .dark = step.dark}
                                     .ToParameters());
}

// Inserts the point before the lowest id that is not below its own, which keeps ids up to the
// limit in order: 4 added to 1, 3, 5 passes 1 and 3, stops at 5 and gives 1, 3, 4, 5. A handle
// whose point is gone counts as -1.
void BattleTutorial::AddCheckPoint(ICheckPoint& point) {
    auto place = m_checkPoints.end();
    for (auto it = m_checkPoints.begin(); it != m_checkPoints.end(); ++it) {
        const int id = (*it) ? (*it)->ID() : -1;
        if (id < point.ID() || id > kCheckPointIdLimit) continue;
        if (place == m_checkPoints.end() || id <= (*place)->ID()) place = it;
    }
    m_checkPoints.insert(place, point);
}

// The first target with an id keeps it; a later one with the same id is logged and dropped.
void BattleTutorial::AddTutorialTarget(ITutorialTarget& target) {
    if (m_tutorialTargets.Contains(target.ID())) {
        return m_logger->Error("TutorialTargets already Contains Key '{}' names {}", target.ID(), target.Root().Root().Name());
    }
    m_tutorialTargets.TryAdd(target.ID(), target);
}

void BattleTutorial::Skip(bool passToController) {
    // This has to come before the Start below, or it would stop the skip as well. It also ends the
    // waiting step, which could otherwise call NextStep.
    StopAllRoutines();
    Start(SkipRoutine(passToController));
}

Routine BattleTutorial::SkipRoutine(bool layoutRequest) {
    Complete(layoutRequest);
    co_await NextFrame();
}

void BattleTutorial::Complete(bool layoutRequest) {
    // The last step, the skip button and the way back to the hangar all lead here, and only the
    // first of them takes effect.
    if (std::exchange(m_completed, true)) return;
    // Marked ahead of SaveToServer so that the save can carry it.
    m_profile->AccomplishTutorial(kBattleTutorialId);
    if (m_attribution) m_attribution->TrackBattleTutorComplete(m_profile->ID());
    m_battleStatistics->BattleStats()["ProperEndBattle"] = 1;
    m_mainData->State().battleEnded = true;
    m_mainData->State().battleEndFinished = true;
    m_profile->SaveToServer();
    if (m_analytics) m_analytics->BattleTutorialComplete();
    HangarController::HangarReenter(*m_world);
    m_battleController->EndBattle(EndBattleCause::FinishedTutorial, layoutRequest);
    LeaveOfflineBattle();
    // Comes last, since the calls above still use the component's services.
    DestroyComponent();
}

void BattleTutorial::LeaveOfflineBattle() {
    Rooms().LeaveRoom();
    Rooms().SetOfflineMode(false);
}

// The pointer leads into m_botRatios. An unknown id is logged and gives null, which the caller
// must test.
const TutorBotRatios* BattleTutorial::GetBotRatios(int id) const {
    const auto found = std::ranges::find(m_botRatios, id, &TutorBotRatios::id);
    if (found != m_botRatios.end()) return &*found;
    m_logger->Error("[BattleTutorial] BotRatios {} not fount!", id);
    return nullptr;
}

}  // namespace Orv
