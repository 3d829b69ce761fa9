/*
 * Ties the paths of the game's requests and web pages to their handlers, and gathers the set-up
 * and the credential check that single areas bring along. A request's path is looked up in one
 * constant table, whose row also settles what the request must show and how long its body may be.
 * A row that names neither takes the defaults of `Route`: a player's live session and 64 KiB. The
 * fields are given by position, so a row with its own body size must name its access too. Nothing
 * here changes at run time; the state lives in the `Call` and the `Database` passed in.
 */
#include "backend/route_table.h"

#include "backend/routes/accounts.h"
#include "backend/routes/armoury.h"
#include "backend/routes/attribution.h"
#include "backend/routes/bank.h"
#include "backend/routes/battle_chat.h"
#include "backend/routes/battles.h"
#include "backend/routes/chat.h"
#include "backend/routes/clan_membership.h"
#include "backend/routes/clan_treasury.h"
#include "backend/routes/client_reports.h"
#include "backend/routes/feedback.h"
#include "backend/routes/friends.h"
#include "backend/routes/game_offers.h"
#include "backend/routes/options.h"
#include "backend/routes/platform_sign_in.h"
#include "backend/routes/presets.h"
#include "backend/routes/production.h"
#include "backend/routes/profile.h"
#include "backend/routes/realtime_settings.h"
#include "backend/routes/reward_chains.h"
#include "backend/routes/screenshots.h"
#include "backend/routes/site.h"
#include "backend/routes/standings.h"
#include "backend/routes/unit_shop.h"
#include "backend/routes/video_ads.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/tournament.h"

namespace Backend {
namespace {

/// Bytes. A whole battle's events in one batch, when none of its batches got through, with room to spare.
constexpr std::size_t kBattleReportBody = 4 << 20;
/// A screenshot of the largest size kept, in base 64 and escaped for the form.
constexpr std::size_t kScreenshotBody = 8 << 20;
/// The saved values of the client, each of which may be 16 kB of JSON, escaped twice.
constexpr std::size_t kSavedProfileBody = 1 << 20;
/// The values of a report, 16 kB together, escaped for the form.
constexpr std::size_t kClientReportBody = 128 << 10;
/// Every preset of every unit.
constexpr std::size_t kPresetsBody = 256 << 10;

// clang-format off
constexpr Route kRoutes[] = {
    {"/options/load", LoadOptions, Access::Signed},
    {"/options/photon", DescribeRoomService, Access::Unsigned},
    {"/player/log", KeepClientReport, Access::Signed, kClientReportBody},
    {"/appsflyer/conversion", KeepConversionData},
    {"/account/register", RegisterAccount, Access::Signed},
    {"/account/login", LogIn, Access::Signed},
    {"/account/recover", RecoverPassword, Access::Signed},
    {"/signin/apple/login", IssuePlatformCredential},
    {"/signin/apple/state", DescribePlatformCredential, Access::Signed},
    {"/account/confirm", ConfirmAddress, Access::Page},
    {"/player/save", SaveProfile, Access::Player, kSavedProfileBody},
    {"/player/eula", AcceptAgreement},
    {"/player/nickname", ChangeNickname},
    {"/player/skipNickname", SkipNickname},
    {"/player/faction", ChooseFaction},
    {"/player/dailyBonus", ClaimDailyBonus},
    {"/player/levelAward", ClaimLevelAward},
    {"/player/rate", RateGame},
    {"/player/task", UpdateTask},
    {"/player/rewardChain", ClaimChainReward},
    {"/ads/start", StartVideoView},
    {"/ads/end", EndVideoView},
    {"/ads/reward", TakeVideoReward},
    {"/units/research", ResearchUnit},
    {"/units/unlock", UnlockUnits},
    {"/units/buy", BuyUnit},
    {"/units/sell", SellUnit},
    {"/units/order", SaveUnitsOrder},
    {"/units/buySlot", BuyHangarSlot},
    {"/modules/upgrade", UpgradeModule},
    {"/modules/boost", BoostModule},
    {"/weapons/buy", BuyWeapon},
    {"/weapons/sell", SellWeapon},
    {"/consumables/trade", TradeConsumables},
    {"/consumables/install", InstallConsumables},
    {"/consumables/autoRefill", ChooseAutoRefill},
    {"/presets/list", ListPresets},
    {"/presets/add", AddPreset},
    {"/presets/update", UpdatePreset},
    {"/presets/updateAll", UpdatePresets, Access::Player, kPresetsBody},
    {"/presets/remove", RemovePreset},
    {"/presets/status", SetPresetStatus},
    {"/presets/apply", ApplyPreset},
    {"/bank/buy", BuyBankProduct},
    {"/bank/receipt", IssueLocalReceipt},
    {"/bank/credit", CreditStorePurchase},
    {"/production/start", StartProduction},
    {"/production/take", TakeProduction},
    {"/production/bonus", BuyBonus},
    {"/production/collect", CollectMine},
    {"/battle/start", StartBattle},
    {"/battle/events", RecordBattleEvents, Access::Player, kBattleReportBody},
    {"/battle/end", EndBattle, Access::Player, kBattleReportBody},
    {"/battle/chat", SendBattleChatMessage},
    {"/player/news", BringNews, Access::Poll},
    {"/player/notification", AnswerNotification},
    {"/player/socialActivity", RecordSocialActivity},
    {"/upload/screenshot", KeepScreenshot, Access::Player, kScreenshotBody},
    {"/tamric/offers/click/*", RecordOfferClick},
    {"/tamric/offers/install/*", RewardOfferInstall},
    {"/statistics/friends", ListFriends},
    {"/statistics/scores", ListScores},
    {"/statistics/player", DescribePlayer},
    {"/friends/add", AddFriend},
    {"/friends/remove", RemoveFriend},
    {"/chat/get", ReadChat},
    {"/chat/send", WriteChat},
    {"/chat/clan/get", ReadClanChat},
    {"/chat/clan/send", WriteClanChat},
    {"/chat/clan/check", CountClanNews},
    {"/chat/ban", BanFromChat},
    {"/chat/block", BlockPlayer},
    {"/chat/buySmileKit", BuySmileKit},
    {"/clan/info", DescribeAnyClan},
    {"/clan/tournament", DescribeClanTournament},
    {"/clan/apply", ApplyToClan},
    {"/clan/accept", AcceptApplicant},
    {"/clan/refuse", RefuseApplicant},
    {"/clan/invite", InviteToClan},
    {"/clan/answerNotice", AnswerClanNotice},
    {"/clan/exclude", ExcludeMembers},
    {"/clan/leave", LeaveClan},
    {"/clan/personalFee", SetPersonalFee},
    {"/clan/commonFee", SetCommonFee},
    {"/clan/contribute", Contribute},
    {"/clan/upkeep", PayUpkeep},
    {"/clan/grow", GrowClan},
    {"/clan/shrink", ShrinkClan},
    {"/clan/improveBuff", ImproveClanBuff},
    {"/clan/improveConsumable", ImproveClanConsumable},
    {"/clan/selectBuff", SelectClanBuff},
    {"/legal/agreement", ShowAgreement, Access::Page},
    {"/legal/privacy", ShowPrivacyPolicy, Access::Page},
    {"/public/clan", ShowClanPage, Access::Page},
    {"/public/clan/found", FoundClan, Access::PageForm},
    {"/public/clan/rank", SetMemberRank, Access::PageForm},
    {"/public/clan/search*", ShowClanSearchPage, Access::Page},
    {"/public/profile/feedback", ShowFeedbackPage, Access::Page},
    {"/public/profile/feedback/send", KeepFeedback, Access::PageForm},
    {"/public/*", ShowSitePage, Access::Page},
};
// clang-format on

}  // namespace

std::span<const Route> Routes() {
    // The span takes its length from the array, so a new row needs no count changed. The array and
    // the path literals last as long as the program, so callers may keep the span or a reference
    // to a row.
    return kRoutes;
}

// It gets only the call and not its route, so the check cannot differ by the row that matched. The
// platform sign-in is the one outside sign-in asked here; another kind would add its own check to
// this body.
void CheckRequestCredentials(Call& call) {
    CheckPlatformCredential(call);
}

// Each area keeps its own schema, and a new area with tables needs a line here. Nothing is caught,
// so an error in one area goes to the caller and the areas after it are not reached.
void CreateAreaTables(Engine::Database& database) {
    // The accounts table refers to `players`, which this call does not create. Its statement says
    // IF NOT EXISTS, so it can run on a database already in use, but a column added to that
    // statement does not reach a table that is already there.
    CreateAccountTables(database);
    CreatePlatformAccountTables(database);
    CreateBattleTables(database);
    CreateBattleChatTables(database);
    CreateClientReportTables(database);
    CreateFeedbackTables(database);
    CreateCommunityTables(database);
    CreateChatTables(database);
    CreateClanTables(database);
    CreateTournamentTables(database);
    CreateScreenshotTables(database);
}

}  // namespace Backend
