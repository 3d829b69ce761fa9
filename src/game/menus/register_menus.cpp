/*
 * Hands the class registry the menu types that data files may name, one Add call per C++ class.
 * RegisterMenus is the way in from outside; it passes the same registry through three file-local
 * helpers, which split one long list into groups and keep nothing of their own. A type appears in
 * just one of the lists, so a search for its name finds the single place where it is registered.
 * What a data file supplies for a class is declared elsewhere, in that class's Describe, as
 * WndSettings and WndPickServer do.
 */
#include "game/menus/register_menus.h"

#include "engine/assets/class_registry.h"
#include "game/menus/ads/item_module.h"
#include "game/menus/ads/wnd_ads_clip.h"
#include "game/menus/ads/wnd_advertising_module.h"
#include "game/menus/bank/product_card.h"
#include "game/menus/bank/wnd_donation.h"
#include "game/menus/bank/wnd_full_screen_sale.h"
#include "game/menus/bank/wnd_kit.h"
#include "game/menus/bank/wnd_shop.h"
#include "game/menus/battle_entry/wnd_game_mode.h"
#include "game/menus/battle_entry/wnd_matchmaker.h"
#include "game/menus/chat/chat_panel.h"
#include "game/menus/chat/item_chat.h"
#include "game/menus/chat/item_time_separator.h"
#include "game/menus/chat/wnd_chat.h"
#include "game/menus/chat/wnd_smile_group.h"
#include "game/menus/clan_windows/wnd_clan_notices.h"
#include "game/menus/clans/clan_bonus_popups.h"
#include "game/menus/clans/clan_contribution.h"
#include "game/menus/clans/clans_coffers.h"
#include "game/menus/clans/clans_common.h"
#include "game/menus/clans/clans_fees.h"
#include "game/menus/clans/clans_research.h"
#include "game/menus/clans/clans_tournament.h"
#include "game/menus/clans/wnd_clans.h"
#include "game/menus/entity_info/panel_parameters.h"
#include "game/menus/entity_info/wnd_entity_info.h"
#include "game/menus/equipment/item_ammo_line.h"
#include "game/menus/equipment/loadout_cells.h"
#include "game/menus/equipment/wnd_ammunition.h"
#include "game/menus/equipment/wnd_loadout.h"
#include "game/menus/equipment/wnd_module.h"
#include "game/menus/items/item_bottom.h"
#include "game/menus/offers/ui_offers_controller.h"
#include "game/menus/our_games/wnd_our_games.h"
#include "game/menus/production/item_production.h"
#include "game/menus/production/wnd_global_map.h"
#include "game/menus/production/wnd_global_message_box.h"
#include "game/menus/ranks/wnd_rank_up.h"
#include "game/menus/ranks/wnd_ranks.h"
#include "game/menus/rating/wnd_awards.h"
#include "game/menus/rating/wnd_popup_player.h"
#include "game/menus/rating/wnd_rating.h"
#include "game/menus/rating/wnd_stat.h"
#include "game/menus/servers/wnd_pick_server.h"
#include "game/menus/settings/wnd_settings.h"
#include "game/menus/social/wnd_cap_webgl.h"
#include "game/menus/social/wnd_social.h"
#include "game/menus/tree/item_tank_tree.h"
#include "game/menus/tutorial/wnd_tutorial.h"
#include "game/menus/tutorial/wnd_tutorial_clans.h"

namespace Orv {

namespace {

// The group is looser than its name: the tank tree item, the production items, the global map and
// the global message box are added here as well. When looking for a class, search all three
// helpers rather than trusting the heading, and add a new class to one of them only.
void RegisterChatAndAdsWindows(ClassRegistry& classes) {
    classes.Add<ItemTimeSeparator>();
    classes.Add<ItemModule>();
    classes.Add<ItemTankTree>();
    classes.Add<WndGlobalMap>();
    classes.Add<ItemProduction>();
    classes.Add<WndGlobalMessageBox>();
    classes.Add<WndAdvertisingModule>();
    classes.Add<WndAdsClip>();
    classes.Add<ItemChat>();
    classes.Add<ChatPanel>();
    classes.Add<WndChat>();
    classes.Add<WndSmileGroup>();
}

// Covers the rating and clan classes and also both tutorial windows. Small parts such as ClanItem
// and ClanRatingLine get their own Add beside the windows, since the registry is told of each
// class separately and registering WndClans says nothing about the others.
void RegisterSocialAndClanWindows(ClassRegistry& classes) {
    classes.Add<WndPopupPlayer>();
    classes.Add<WndStat>();
    classes.Add<WndRating>();
    classes.Add<ClansTournament>();
    classes.Add<WndClans>();
    classes.Add<WndTutorial>();
    classes.Add<WndTutorialClans>();
    classes.Add<ClansCommon>();
    classes.Add<ClanExcludeMemberLine>();
    classes.Add<ClanContribution>();
    classes.Add<ClansCoffers>();
    classes.Add<ClansFees>();
    classes.Add<ClansResearch>();
    classes.Add<ClanItem>();
    classes.Add<ClanUpgrade>();
    classes.Add<ClansReplace>();
    classes.Add<ClanRatingLeague>();
    classes.Add<ClanRatingLine>();
    classes.Add<WndRateGame>();
    classes.Add<WndTorneioAward>();
    classes.Add<WndScreenController>();
    classes.Add<WndInvitation>();
    classes.Add<WndClanAward>();
    classes.Add<WndSocial>();
    // A different class from WndCapWebGL, which RegisterHangarWindows adds, so neither line stands
    // in for the other.
    classes.Add<WndSocialCapWebGL>();
}

// Takes in the remaining menus, from settings and server choice to the shop and the loadout. Items
// and panels are listed as types of their own next to the windows, for example ItemShop beside
// WndShop.
void RegisterHangarWindows(ClassRegistry& classes) {
    classes.Add<WndSettings>();
    classes.Add<WndGameMode>();
    classes.Add<ItemAward>();
    classes.Add<WndMatchmaker>();
    classes.Add<UIOffersController>();
    classes.Add<WndRanks>();
    classes.Add<WndOurGames>();
    classes.Add<WndCapWebGL>();
    classes.Add<WndSelectPlatformCapWebGL>();
    classes.Add<WndRankUp>();
    classes.Add<WndPickServer>();
    classes.Add<ItemAmmoLine>();
    classes.Add<WndAmmunition>();
    classes.Add<WndModule>();
    classes.Add<ItemShop>();
    classes.Add<ItemDonation>();
    classes.Add<WndShop>();
    classes.Add<ItemShopMenu>();
    classes.Add<WndEntityInfo>();
    classes.Add<PanelParameters>();
    classes.Add<PanelCompare>();
    classes.Add<ItemBottom>();
    classes.Add<WndLoadout>();
    classes.Add<ItemLoadoutSet>();
    classes.Add<ItemLoadoutWeapon>();
    classes.Add<ItemEquipment>();
    classes.Add<WndKit>();
    classes.Add<WndFullScreenSale>();
    classes.Add<WndDonation>();
    classes.Add<ItemKit>();
}

}  // namespace

// Runs the helpers one after another on the caller's registry. No helper uses a result of another,
// and a helper left out here would leave its whole group unregistered by this function.
void RegisterMenus(ClassRegistry& classes) {
    RegisterChatAndAdsWindows(classes);
    RegisterSocialAndClanWindows(classes);
    RegisterHangarWindows(classes);
}

}  // namespace Orv
