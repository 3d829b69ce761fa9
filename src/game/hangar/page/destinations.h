#pragma once

#include "game/contracts/economy/donation_type.h"
#include "game/contracts/ui_layer/page.h"
#include "game/hangar/page/top_panel_setup.h"

namespace Orv {

class IChatControllerCommon;
class IPageManager;
class IScreenTools;
class KelController;

/// A button of a window, by its index, and the page that it leads to.
struct Destination {
    int button = 0;
    BKPage page = BKPage::None;
};

/// Takes away the buttons whose pages the game does not have.
void HideUnoffered(const IPageManager& pages, const KelController& window, Destination destination);
void HideUnoffered(const IPageManager& pages, const KelController& window, std::span<const Destination> destinations);
/// Leaves a control in sight, but deaf, when the game does not have its page.
void MuteUnoffered(const IPageManager& pages, const KelController& control, BKPage page);

/// These ask for a page's content; the page opens with the answer.
void RequestBankTab(const IScreenTools& tools, DonationType tab);
void RequestPlayerCard(const IScreenTools& tools, int playerId);

/// What the top panel shows over the chat.
TopPanelSetup ChatTabs(const IChatControllerCommon& chat);

}  // namespace Orv
