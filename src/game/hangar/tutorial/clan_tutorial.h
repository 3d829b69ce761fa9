#pragma once

#include <array>

#include "game/contracts/hangar/i_clan_tutorial.h"
#include "game/contracts/hangar/i_hangar_tutor.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/hangar/tutorial/tutor_services.h"
#include "game/hangar/tutorial/tutor_step.h"

namespace Orv {

class IProfile;

/// Coaches each tab of the clan window once, on its first visit: one list of steps a tab, shown one by one in the clan coach, and
/// recorded on the profile when the tab's last step is passed.
class ClanTutorial final : public MonoSenderBase, public IClanTutorial, public IHangarTutor, public virtual ISubscriber {
public:
    static constexpr int kTabs = 5;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void Begin() override {}
    void Begin(int tab, bool force);

    int CurrentTab() const { return m_currentTab; }
    /// Null until a tab's tutorial has begun; then the step last shown, which stays after the tab's last step.
    const TutorStep* CurrentStep() const;
    TutorStepType CurrentStepType() const;

protected:
    void OnFirstFrame() override;

private:
    bool NextStep();
    void End();
    void Save();
    void SendTutorialLayout(bool same);
    std::vector<TutorStep>& StepsOf(int tab) { return m_steps[tab]; }

    std::array<std::vector<TutorStep>, kTabs> m_steps;
    int m_currentTab = 0;
    int m_currentStepIndex = 0;
    const TutorStep* m_currentStep = nullptr;
    bool m_nextIsSameWindow = false;

    TutorServices m_services;
};

}  // namespace Orv
