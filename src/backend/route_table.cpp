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

// clang-format off
constexpr Route kRoutes[] = {
    {"/options/load", LoadOptions, Access::Signed},
    {"/options/photon", DescribeRoomService, Access::Unsigned},
    {"/player/log", KeepClientReport, Access::Signed},
    {"/appsflyer/conversion", KeepConversionData},
    {"/account/register", RegisterAccount, Access::Signed},
    {"/account/login", LogIn, Access::Signed},
    {"/account/recover", RecoverPassword, Access::Signed},
    {"/signin/apple/login", IssuePlatformCredential},
    {"/signin/apple/state", DescribePlatformCredential, Access::Signed},
    {"/account/confirm", ConfirmAddress, Access::Page},
    {"/player/save", SaveProfile},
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
    {"/presets/updateAll", UpdatePresets},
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
    {"/battle/events", RecordBattleEvents},
    {"/battle/end", EndBattle},
    {"/battle/chat", SendBattleChatMessage},
    {"/player/news", BringNews},
    {"/player/notification", AnswerNotification},
    {"/player/socialActivity", RecordSocialActivity},
    {"/upload/screenshot", KeepScreenshot},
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
    return kRoutes;
}

void CheckRequestCredentials(Call& call) {
    CheckPlatformCredential(call);
}

void CreateAreaTables(Engine::Database& database) {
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
}

}  // namespace Backend
