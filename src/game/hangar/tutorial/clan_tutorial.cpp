/*
 * Coaches the clan window tab by tab. The first frame or a ClanAction message leads to Begin,
 * which picks a tab and shows its first step; a skip or a finished step then goes through NextStep
 * to the following one, or to End after the last. These methods share the tab, the index and the
 * step pointer, and showing a step needs that pointer set. Layouts and completion leave as events,
 * so the services have to be connected before a tab begins.
 */
#include "game/hangar/tutorial/clan_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/clan_tutorial_complete_message.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void ClanTutorial::Describe(Fields& fields) {
    // Authored names count from 1 while tabs count from 0: tab 0 reads steps1 and tab 4 reads
    // steps5.
    for (int tab = 0; tab < kTabs; ++tab) fields.Optional(fmt::format("steps{}", tab + 1), m_steps[tab]);
}

void ClanTutorial::Inject(Container& services) {
    m_services.Inject(services);
}

void ClanTutorial::OnFirstFrame() {
    m_services.Connect(*this, *this);
    // Connect has to come first, because Begin sends a layout request that the UI hears only once
    // it is subscribed.
    if (!m_services.profile->ClanTutorialsCompleted()[0]) Begin(0, false);
}

const TutorStep* ClanTutorial::CurrentStep() const {
    return m_currentStep;
}

TutorStepType ClanTutorial::CurrentStepType() const {
    const TutorStep* step = CurrentStep();
    return step ? step->stepType : TutorStepType::Click;
}

void ClanTutorial::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button:
        // A skip passes one step, not the whole tab. When NextStep returns false there is no new
        // step, so no layout is sent.
        if (Unpack<ButtonMessage>(parameters).key == ButtonKey::SkipTutor && NextStep()) SendTutorialLayout(false);
        return;
    case Message::ClanAction: {
        const auto clan = Unpack<ClanActionMessage>(parameters);
        if (clan.action == ClanAction::ForceTutorial) Begin(clan.number.value_or(0), true);
        if (clan.action == ClanAction::TabChanged) Begin(clan.number.value_or(0), false);
        return;
    }
    case Message::TutorialStepComplete:
        if (m_currentStep && NextStep()) SendTutorialLayout(false);
        return;
    default: return;
    }
}

// A completed tab is turned away unless force is set, and the range check guards the array lookups
// below it, since the tab number comes from a message.
void ClanTutorial::Begin(int tab, bool force) {
    if (tab < 0 || tab >= kTabs) return m_services.logger->Error("The clan window has no tab {}", tab);
    const bool completed = m_services.profile->ClanTutorialsCompleted()[tab];
    m_services.logger->Log("ClanTutorialsCompleted {}", Value(completed));
    if (completed && !force) return;
    m_currentTab = tab;
    for (TutorStep& step : StepsOf(tab)) step.Init(m_services.input);
    if (StepsOf(tab).empty()) return;
    m_currentStepIndex = 0;
    m_currentStep = &StepsOf(tab).front();
    SendTutorialLayout(false);
}

void ClanTutorial::SendTutorialLayout(bool same) {
    const TutorStep& step = *CurrentStep();
    Event(Message::LayoutRequest,
          LayoutOf(KelWindow::TutorialClans,
                   CoachStep{.elementId = step.elementID, .text = step.text, .coachPlace = step.clansPos}));
    m_nextIsSameWindow = same;
}

// With three steps the index goes 0, 1, 2; the next call makes it 3, which is not below the size,
// so End runs and the caller gets false.
bool ClanTutorial::NextStep() {
    m_services.logger->Verbose("Next step");
    if (!m_currentStep) {
        m_services.logger->Error("currentStep == NULL");
        return false;
    }
    // Past the last step the last one stays current, and another click or skip ends the tab once more.
    if (++m_currentStepIndex >= std::ssize(StepsOf(m_currentTab))) {
        End();
        return false;
    }
    m_currentStep = &StepsOf(m_currentTab)[m_currentStepIndex];
    m_services.logger->Log("Next step {}", m_currentStep->stepName);
    return true;
}

// The profile is subscribed to this tutorial, so the message naming the tab goes out before the
// save is requested.
void ClanTutorial::End() {
    m_services.logger->Verbose("End");
    Event(Message::TutorialComplete);
    Event(Message::ClanTutorialComplete, Pack(ClanTutorialCompleteMessage{.tab = m_currentTab}));
    Save();
}

void ClanTutorial::Save() {
    m_services.logger->Verbose("Save");
    m_services.profile->SaveToServer();
}

}  // namespace Orv
