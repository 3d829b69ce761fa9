#pragma once

#include <memory>

#include "game/contracts/hud/window_show_cause.h"

namespace Orv {

class IUIStatistics;

/// What windows leave behind for the page manager and for each other. The running world has one, which `Inject` gives.
struct WindowStatics {
    int dragItemOrder = 0;  ///< How many items of the HUD layout editor have opened.
    int dragItemOrderMax = 17;
    WindowShowCause unitSelectionCause = WindowShowCause::None;
    bool isBattleChatOpened = false;
    std::shared_ptr<IUIStatistics> statContent;  ///< The card that the statistics window showed last.
    bool isAmmunitionFromHangar = false;         ///< Else the page was opened from an item's information.
    bool isWeaponModulesFromHangar = false;      ///< The same for the attachments of a weapon.
    int tutorialStepID = -1;                     ///< The hangar coach's step, which a click on its control completes; -1 is none.
    int clanTutorialStepID = -1;                 ///< The clan coach's step.
};

}  // namespace Orv
