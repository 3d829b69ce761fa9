#include "game/hangar/tutorial/clan_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {

void ClanTutorial::Describe(Fields& fields) {
    for (int tab = 0; tab < kTabs; ++tab) fields.Optional(fmt::format("steps{}", tab + 1), m_steps[tab]);
}

void ClanTutorial::Inject(Container& services) {
    services.Fill(m_sceneManager, m_profile, m_dataContainer, m_dataHandler, m_store, m_ui, m_input);
    m_logger = &services.Get<ILogger>("tutor");
}

void ClanTutorial::OnFirstFrame() {
    for (ISender* sender :
         std::initializer_list<ISender*>{m_dataHandler, m_ui, m_store, m_sceneManager, m_dataContainer, m_profile}) {
        sender->AddSubscriber(*this);
    }
    AddSubscriber(*m_ui);
    AddSubscriber(*m_profile);
    if (!m_profile->ClanTutorialsCompleted()[0]) Begin(0, false);
}

const TutorStep* ClanTutorial::CurrentStep() const {
    return m_hasStep ? &m_steps[m_currentTab][m_currentStepIndex] : nullptr;
}

TutorStepType ClanTutorial::CurrentStepType() const {
    const TutorStep* step = CurrentStep();
    return step ? step->stepType : TutorStepType::Click;
}

void ClanTutorial::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button:
        // Between a tab's tutorials a skip has nothing to skip.
        if (parameters.Get<ButtonKey>() == ButtonKey::SkipTutor && m_hasStep && NextStep()) SendTutorialLayout(false);
        return;
    case Message::ClanAction: {
        const auto action = parameters.Get<ClanAction>();
        if (action == ClanAction::ForceTutorial) Begin(parameters.Get<int>(), true);
        if (action == ClanAction::TabChanged) Begin(parameters.Get<int>(), false);
        return;
    }
    case Message::TutorialStepComplete:
        if (m_hasStep && NextStep()) SendTutorialLayout(false);
        return;
    default: return;
    }
}

void ClanTutorial::Begin(int tab, bool force) {
    if (tab < 0 || tab >= kTabs) return m_logger->Error("The clan window has no tab {}", tab);
    const bool completed = m_profile->ClanTutorialsCompleted()[tab];
    m_logger->Log("ClanTutorialsCompleted {}", Value(completed));
    if (completed && !force) return;
    m_currentTab = tab;
    for (TutorStep& step : StepsOf(tab)) step.Init(m_input);
    if (StepsOf(tab).empty()) return;
    m_currentStepIndex = 0;
    m_hasStep = true;
    SendTutorialLayout(false);
}

void ClanTutorial::SendTutorialLayout(bool same) {
    const TutorStep& step = *CurrentStep();
    Event(Message::LayoutRequest, {KelWindow::TutorialClans, step.elementID, step.text, step.clansPos});
    m_nextIsSameWindow = same;
}

bool ClanTutorial::NextStep() {
    m_logger->Verbose("Next step");
    if (!m_hasStep) {
        m_logger->Error("currentStep == NULL");
        return false;
    }
    if (++m_currentStepIndex >= std::ssize(StepsOf(m_currentTab))) {
        End();
        return false;
    }
    m_logger->Log("Next step {}", CurrentStep()->stepName);
    return true;
}

void ClanTutorial::End() {
    m_logger->Verbose("End");
    // The tab is done: a later click or skip must not end it again.
    m_hasStep = false;
    Event(Message::TutorialComplete);
    Event(Message::ClanTutorialComplete, {m_currentTab});
    Save();
}

void ClanTutorial::Save() {
    m_logger->Verbose("Save");
    m_profile->SaveToServer();
}

}  // namespace Orv
