#pragma once

#include "game/contracts/hangar/i_hangar_tutor.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/hangar/tutorial/tutor_services.h"
#include "game/hangar/tutorial/tutor_step.h"

namespace Orv {

class IAnalytics;
class IAppsFlyerImpl;
class IProfile;

/// Leads the player through the hangar with the coach: each step highlights a control and says what it does; a click on it, or
/// the server's answer to a purchase or an upgrade, moves on. It starts on `TutorialRequest`.
class HangarTutorial final : public MonoSenderBase, public IHangarTutor, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void Begin() override;

    /// -1 before `Begin`.
    int CurrentStepIndex() const { return m_currentStep; }
    TutorStepType CurrentStepType() const;
    bool Completed() const { return m_completed; }

protected:
    void OnFirstFrame() override;

private:
    const TutorStep* Current() const;
    bool IsLastStep() const { return m_currentStep == std::ssize(m_steps) - 1; }
    bool NextStep();
    void End(bool onDestroy);
    void Save();
    void SendTutorialLayout(bool same);
    void OnServerAnswer(const Parameters& parameters);
    void OnStepComplete();

    std::vector<TutorStep> m_steps;
    int m_currentStep = -1;
    bool m_completed = false;
    KelWindow m_prevWindow = KelWindow::BattleChat;
    bool m_nextIsSameWindow = false;

    TutorServices m_services;
    IAppsFlyerImpl* m_attribution = nullptr;
    IAnalytics* m_analytics = nullptr;
};

}  // namespace Orv
