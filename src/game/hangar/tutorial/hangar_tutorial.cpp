/*
 * Walks the player through one list of hangar steps, held as an index that is -1 until Begin.
 * Messages drive it: a request begins it, a finished step or a server answer goes through
 * NextStep, and the appearance of a step's awaited window shows that step. Moving on and showing
 * are separate, so a step can be current while its window is still to come. The last step or a
 * skip leads to End, which saves, announces the completion and removes the component.
 */
#include "game/hangar/tutorial/hangar_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_analytics.h"
#include "game/contracts/social/i_apps_flyer_impl.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {
namespace {

/// Answers that come while a purchase step waits, but are not the purchase.
constexpr DataKey kIgnoredAnswers[] = {DataKey::SelectUnit, DataKey::GetChatMessages, DataKey::GetClanChatMessages,
                                       DataKey::AutoRefill};

}  // namespace

void HangarTutorial::Describe(Fields& fields) {
    fields.Optional("steps", m_steps);
}

void HangarTutorial::Inject(Container& services) {
    m_services.Inject(services);
    // Both of these may be absent and stay null, so each use is guarded by a check.
    m_attribution = services.TryGet<IAppsFlyerImpl>();
    m_analytics = services.TryGet<IAnalytics>();
}

void HangarTutorial::OnFirstFrame() {
    // Steps need the input to choose between their desktop and mobile windows, so they get it
    // before any message can arrive through Connect.
    for (TutorStep& step : m_steps) step.Init(m_services.input);
    m_services.Connect(*this, *this);
    if (m_analytics) AddSubscriber(*m_analytics);
}

// This tutorial's step on show, or null: a member, and no global accessor.
const TutorStep* HangarTutorial::Current() const {
    // The size is taken as signed, so the index compares without conversion; -1 gives null, and so
    // does an empty list.
    return m_currentStep >= 0 && m_currentStep < std::ssize(m_steps) ? &m_steps[m_currentStep] : nullptr;
}

TutorStepType HangarTutorial::CurrentStepType() const {
    const TutorStep* step = Current();
    return step ? step->stepType : TutorStepType::Click;
}

void HangarTutorial::Reaction(Message message, const Parameters& parameters) {
    // End sets this flag before it sends anything, so messages that come back during the ending
    // are ignored.
    if (m_completed) return;
    switch (message) {
    case Message::Button:
        if (Unpack<ButtonMessage>(parameters).key == ButtonKey::SkipTutor && !m_services.sceneManager->InBattle()) {
            End(false);
        }
        return;
    case Message::DataResponse: return OnServerAnswer(parameters);
    case Message::TutorialStepComplete:
        if (Current()) OnStepComplete();
        return;
    case Message::WindowAppeared: {
        // The window is remembered even when no step is current, because OnStepComplete later
        // compares the next step's window with it.
        m_prevWindow = Unpack<WindowAppearedMessage>(parameters).window;
        const TutorStep* step = Current();
        // A step shown by its window lets the following step appear without a new window, unless
        // it is the last. The null check comes first, as IsLastStep alone says nothing about
        // whether a step exists.
        if (step && m_prevWindow == step->WaitForWindow()) SendTutorialLayout(!IsLastStep());
        return;
    }
    case Message::TutorialRequest:
        // A repeated request does not restart a tutorial that already has a step.
        if (!Current()) Begin();
        return;
    default: return;
    }
}

// Only steps of the two types tested below advance on an answer; the others wait for
// TutorialStepComplete. A failed answer leaves the step where it is, so the player can try again.
void HangarTutorial::OnServerAnswer(const Parameters& parameters) {
    const TutorStep* step = Current();
    if (!step) return;
    const DataResponse answer = DataResponse::FromParameters(parameters);
    if (!answer.success || std::ranges::find(kIgnoredAnswers, answer.key) != std::end(kIgnoredAnswers)) return;
    if (step->stepType != TutorStepType::ModuleUpgrade && step->stepType != TutorStepType::BuyShell) return;
    if (!NextStep()) return;
    m_services.logger->Log("Tutorial DataResponse next step: {}, {}", Current()->elementID, Current()->stepName);
    SendTutorialLayout(false);
}

// Moves on, then shows the new step only if its window is the one that appeared last or the flag
// allows it. Say step 0 was shown by its window, setting the flag: step 1 shows at once and clears
// it, and step 2 shows at once only if its window matches. Otherwise step 2 waits for
// WindowAppeared.
void HangarTutorial::OnStepComplete() {
    if (!NextStep()) return;
    const TutorStep& step = *Current();
    const bool sameWindow = step.WaitForWindow() == m_prevWindow;
    m_services.logger->Verbose("{} {}", Value(m_nextIsSameWindow), Value(sameWindow));
    if (!m_nextIsSameWindow && !sameWindow) return;
    m_services.logger->Log("Tutorial prevWindow next step: {}, {}", step.elementID, step.stepName);
    SendTutorialLayout(false);
}

void HangarTutorial::Begin() {
    if (m_steps.empty()) return m_services.logger->Error("The hangar tutorial {} has no steps", Owner().Name());
    m_currentStep = 0;
    m_services.logger->Log("Begin tutor. {}", Current()->stepName);
    SendTutorialLayout(false);
}

// Dereferences the current step unchecked, so call it only after Current has given a step or
// NextStep has returned true.
void HangarTutorial::SendTutorialLayout(bool same) {
    const TutorStep& step = *Current();
    Event(Message::LayoutRequest, LayoutOf(KelWindow::Tutorial, CoachStep{.elementId = step.elementID, .text = step.text}));
    m_nextIsSameWindow = same;
    m_services.logger->Verbose("SendTutorialLayout {}", Value(same));
}

bool HangarTutorial::NextStep() {
    m_services.logger->Verbose("Next step");
    if (!Current()) {
        m_services.logger->Error("currentStep == NULL");
        return false;
    }
    // For an empty list this test would hold, as -1 equals 0 - 1; the null check above keeps that
    // case from reaching End.
    if (IsLastStep()) {
        End(false);
        return false;
    }
    ++m_currentStep;
    m_services.logger->Log("Next step {}", Current()->stepName);
    Save();
    return true;
}

void HangarTutorial::End(bool onDestroy) {
    m_services.logger->Verbose("End");
    m_completed = true;
    // Save does nothing once the profile reads as completed, and the profile hears
    // TutorialComplete, so saving comes before that event.
    Save();
    Event(Message::TutorialComplete);
    // Removal is the last act, since the lines above still use the members.
    if (!onDestroy) DestroyComponent();
}

void HangarTutorial::Save() {
    if (m_services.profile->HangarTutorialCompleted()) return;
    if (m_attribution) m_attribution->TrackHangarTutorComplere(m_services.profile->ID());
    m_services.logger->Verbose("Save");
    m_services.profile->SaveToServer();
}

}  // namespace Orv
