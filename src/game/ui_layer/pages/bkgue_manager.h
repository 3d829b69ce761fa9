#pragma once

#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {

/// The static door to the game's pages, for free functions and widgets that hold no world and so take nothing in `Inject`.
/// A component takes `IPageManager` instead. While there is no page manager the door does nothing and answers false.
class BKGUEManager {
public:
    static bool IsBattle();
    static bool BattleUIInited();
    static bool IsEndBattle();
    static bool IsGamepad();
    static bool IsTutorial();
    static bool IsOffered(BKPage page);
    static bool IsOffered(KelWindow window);
    static void Layout(BKPage page, const KelParams& param = {});
    static void NavigateBack();

    /// Null while there is none.
    static IPageManager* Pages();
};

}  // namespace Orv
