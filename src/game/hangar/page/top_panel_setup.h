#pragma once

#include <optional>

#include "game/contracts/ui_layer/page.h"
#include "game/ui_layer/widgets/panel_tabs.h"

namespace Orv {

/// What the top panel shows over a page: its tabs, and whether the tabs and the balance are in sight.
/// `KelEvent::UpdateTopPanel` carries it.
struct TopPanelSetup {
    std::optional<TabsSetup> tabs;  ///< Without them, the tabs that it has stay.
    bool tabsShown = false;
    bool resourcesShown = false;
    BKPage page{};  ///< The page that asks; the bank's lowers the resources.
};

}  // namespace Orv
