/*
 * Joins the step lists of the runner into one table, built at the first call of AllSteps and then
 * kept, in which Playthrough::PlayLine looks up each scenario line.
 */
#include "runner/steps.h"

namespace Testing {

// Each is defined in the file of its name.
Steps RunSteps();
Steps DeviceSteps();
Steps ScreenSteps();
Steps BattleSteps();
Steps RewardSteps();
Steps AmmunitionSteps();
Steps SoldierSteps();
Steps SettingsSteps();
Steps ErrandSteps();
Steps ToolSteps();
Steps SocialSteps();
Steps HudKitSteps();
Steps TutorialSteps();
Steps ThrowableSteps();
Steps BuffSteps();

const Steps& AllSteps() {
    static const Steps steps = [] {
        Steps all;
        // Order matters only between steps with the same words: PlayLine changes its choice only
        // for longer words, so the one added first wins.
        const auto add = [&](const Steps& more) { all.insert(all.end(), more.begin(), more.end()); };
        add(RunSteps());
        add(DeviceSteps());
        add(ScreenSteps());
        add(BattleSteps());
        add(RewardSteps());
        add(AmmunitionSteps());
        add(SoldierSteps());
        add(SettingsSteps());
        add(ErrandSteps());
        add(ToolSteps());
        add(SocialSteps());
        add(HudKitSteps());
        add(TutorialSteps());
        add(ThrowableSteps());
        add(BuffSteps());
        return all;
    }();
    return steps;
}

}  // namespace Testing
