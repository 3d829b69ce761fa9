/*
 * Helpers that fit a window's controls to the pages the game offers and that ask for pages needing
 * data first. Unoffered pages either lose their buttons or leave them visible without response.
 * The request functions only send; they open no page themselves.
 */
#include "game/hangar/page/destinations.h"

#include "engine/canvas/canvas_group.h"
#include "game/battle/statistics/standings_request.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/server_link/http/data_key.h"
#include "game/social/chat/i_chat_controller_common.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {

void HideUnoffered(const IPageManager& pages, const KelController& window, Destination destination) {
    if (pages.IsOffered(destination.page)) return;
    // Several buttons may share one index, and all of them are switched off. Nothing here switches
    // them on again.
    for (const auto& button : window.FilterChildren(KelItem::Button, destination.button)) button->Owner().SetActive(false);
}

void HideUnoffered(const IPageManager& pages, const KelController& window, std::span<const Destination> destinations) {
    for (const Destination destination : destinations) HideUnoffered(pages, window, destination);
}

void MuteUnoffered(const IPageManager& pages, const KelController& control, BKPage page) {
    if (pages.IsOffered(page)) return;
    // Both steps are taken: the canvas group stops taking the pointer, and the view is disabled.
    control.CanvasGroup().SetTakesPointer(false);
    control.View().SetIsEnabled(false);
}

void RequestBankTab(const IScreenTools& tools, DonationType tab) {
    tools.DataRequest(Pack(BankPageRequest{.donation = tab, .isOnlyWhenSold = true}));
}

void RequestPlayerCard(const IScreenTools& tools, int playerId) {
    tools.DataRequest(Pack(StandingsRequest{.key = DataKey::PlayerStat, .playerId = playerId}));
}

TopPanelSetup ChatTabs(const IChatControllerCommon& chat) {
    std::vector<std::string> names;
    for (const ChatTab tab : EnumValues<ChatTab>()) {
        // Private and Friends are left out even when the chat has them. The names follow the order
        // of the enum, not that of chat.Tabs().
        const bool isPublic = tab != ChatTab::Private && tab != ChatTab::Friends;
        if (isPublic && std::ranges::count(chat.Tabs(), tab) > 0) names.push_back(EnumName(tab));
    }
    return {.tabs = TabsSetup{.autoClick = 0, .text = "Chat", .names = std::move(names)}, .tabsShown = true};
}

}  // namespace Orv
