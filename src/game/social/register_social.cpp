/*
 * Adds the social module's component classes to the registry it is given, one line for each class.
 */
#include "game/social/register_social.h"

#include "engine/assets/class_registry.h"
#include "game/social/ads/ads_ms.h"
#include "game/social/ads/advertising_controller.h"
#include "game/social/ads/local_interstitial_ads.h"
#include "game/social/ads/morvid_ads.h"
#include "game/social/ads/morvid_ads_service.h"
#include "game/social/ads/third_party_ads_manager.h"
#include "game/social/analytics/attribution.h"
#include "game/social/chat/chat_controller_common.h"
#include "game/social/friends/friends_manager.h"
#include "game/social/mail/mail_box.h"
#include "game/social/markers/notification_dispatcher.h"
#include "game/social/offers/games_container.h"
#include "game/social/platform/apple_sign.h"
#include "game/social/platform/callback_pool.h"
#include "game/social/platform/social_network_group.h"
#include "game/social/platform/social_settings.h"
#include "game/social/platform/web_tools.h"
#include "game/social/push/push_woosh.h"
#include "game/social/records/chat_records.h"
#include "game/social/rewards.h"

namespace Orv {

// The registry is filled in place, and nothing is kept here. The headers above supply the full
// definition of each class named, so a class added to this list needs its header included too.
void RegisterSocial(ClassRegistry& classes) {
    classes.Add<SocialSettings>();
    // This class lives in Zerez::Models and has to be qualified; the other names are found from
    // within Orv.
    classes.Add<Zerez::Models::AwardForPlace>();
    classes.Add<AdvertisingController>();
    classes.Add<MorvidAds>();
    classes.Add<AdsMS>();
    classes.Add<LocalInterstitialAds>();
    classes.Add<ThirdPartyAdsManager>();
    classes.Add<MorvidAdsService>();
    // WebAvatarDownloader does not get its pool through this entry: it takes
    // CallbackPool::Instance() when it is created.
    classes.Add<CallbackPool>();
    classes.Add<Rewards>();
    classes.Add<AppsFlyerImpl>();
    // Its application code and project number are optional fields with defaults in the class, so
    // it can be described without either.
    classes.Add<PushWoosh>();
    classes.Add<GamesContainer>();
    classes.Add<AppleSign>();
    classes.Add<LocalAppleSignIn>();
    classes.Add<SettingsSocialGroupItemView>();
    classes.Add<WebAvatarDownloader>();
    // An empty component, registered like the others although it adds no behaviour of its own.
    classes.Add<WebGLKeyboardFix>();
    classes.Add<AndroidMarket>();
    classes.Add<UniversalAnaliticModule>();
    classes.Add<MailBox>();
    classes.Add<NotificationDispatcher>();
    classes.Add<FriendsManager>();
    classes.Add<ChatControllerCommon>();
}

}  // namespace Orv
