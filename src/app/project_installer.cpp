/*
 * Fills the dependency container with the services of the whole game, pairing each interface or
 * concrete class with the way to get it: a template named by its path, a new component, a plain
 * new object or a method. InstallBindings runs seven helpers in turn, and the container passed to
 * them is all that they share. Most lines merely declare, and those that end in AtStart mark their
 * service for creation at start-up. A few act at once: they fetch Resources, look up
 * LaunchSettings, or hand the container to another installer that adds bindings of its own.
 * Resources and LaunchSettings therefore have to be in the container beforehand.
 */
#include "app/project_installer.h"

#include "engine/core/broker.h"
#include "game/battle/flow/game_manager.h"
#include "game/clans/clan_controller.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/consumable_effects.h"
#include "game/contracts/battle/i_awards.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/i_offers_controller.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/effects/i_music_dispatcher.h"
#include "game/contracts/effects/i_sounds.h"
#include "game/contracts/effects/i_voice_manager.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_match_maker.h"
#include "game/contracts/realtime/master_chooser_by_score.h"
#include "game/contracts/social/i_mail_box.h"
#include "game/contracts/social/i_notification_dispatcher.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/debug/console/cheats_handler.h"
#include "game/economy/chains/reward_chains_manager.h"
#include "game/economy/production/individual_production_controller.h"
#include "game/economy/tasks/task_manager.h"
#include "game/foundation/components/routine_manager.h"
#include "game/foundation/events/room_event_transport.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/logs_manager.h"
#include "game/foundation/logging/structured_log.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/hangar/view/materials_container.h"
#include "game/realtime/connection/photon_controller.h"
#include "game/realtime/players/player_list_info.h"
#include "game/server_link/assets/asset_bundles_loader.h"
#include "game/server_link/assets/scenes.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/i_server_list.h"
#include "game/server_link/http/manager.h"
#include "game/server_link/http/web_page_manager.h"
#include "game/social/ads/ads_ms.h"
#include "game/social/ads/advertising_controller.h"
#include "game/social/ads/local_interstitial_ads.h"
#include "game/social/ads/morvid_ads.h"
#include "game/social/ads/third_party_ads_manager.h"
#include "game/social/analytics/analytics.h"
#include "game/social/analytics/app_metrica.h"
#include "game/social/analytics/attribution.h"
#include "game/social/offers/games_container.h"
#include "game/social/platform/apple_sign.h"
#include "game/social/push/push_woosh.h"
#include "game/ui_framework/animation/tween_adapter.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/windows/screen_locker.h"

namespace Orv {

using namespace Engine;

namespace {

/// Another component of the UI's root, which the root's scene owns: the container only borrows it.
template <class T>
std::shared_ptr<Object> BesideTheUI(Container& services) {
    // Asking for IUI here makes every service found this way depend on the IUI binding. The cast
    // to a reference throws std::bad_cast if the object behind IUI is not a Component, so a wrong
    // root fails here and not at some later use.
    T* service = dynamic_cast<Component&>(services.Get<IUI>()).GetComponent<T>();
    // A root that lacks the component stops with an error that names the wanted type; without this
    // check the container would be handed a null service.
    if (!service) throw DataError(fmt::format("Entities/UI/UIRoot: no component serves {}", TypeName(typeid(T))));
    // This shared_ptr is built from an empty one plus a raw pointer, so it has no control block:
    // copies count nothing, and dropping the last one deletes nothing. In return it does not keep
    // the component alive, and the pointer is good only as long as the UI's root is. An ordinary
    // shared_ptr made from the same pointer would delete a component that the scene still owns.
    return {std::shared_ptr<Object>(), service};
}

void BindLoggingAndScreen(Container& services) {
    LoggersInstaller::InstallBindings(services);
    // The loaded asset is itself an installer, and it runs right here, while the bindings are
    // still being declared. That is why Resources must already be available when this helper is
    // called.
    services.Get<Resources>().Load<Tamric::Logger::LoggerInstaller>("Installers/LoggerInstaller")->InstallBindings(services);
    // The root made from this template has to carry the components for IScreenTools and
    // IPageManager too, since the two bindings below search it for them. Moving either one to a
    // template of its own means changing its binding as well.
    services.Bind<IUI>().ToTemplate("Entities/UI/UIRoot").AtStart();
    // Bound to a method because the component already exists on the root: a template or a new
    // component would give a second one, apart from the UI that is on screen.
    services.Bind<IScreenTools>().ToMethod(&BesideTheUI<IScreenTools>);
    services.Bind<IPageManager>().ToMethod(&BesideTheUI<IPageManager>);
    services.Bind<ILocalization>().ToTemplate("_ProjectContext/Localization").AtStart();
}

void BindScenesEffectsAndSound(Container& services) {
    services.Bind<ISceneManager>().ToNewComponent<Scenes>().AtStart();
    // The id is part of what is bound, so whoever wants this sender has to ask with exactly the
    // same string. The compiler does not check the spelling.
    services.Bind<ISender>().WithId("SenderConsumablesCoolDown").ToNew<SenderBase>();
    services.Bind<IMaterialsContainerFactory>().ToNew<MaterialsContainerFactory>();
    services.Bind<IConsumableEffects>().ToNew<ConsumableEffects>();
    // Load takes the place of a constructor call here, so whatever the factory needs to be ready
    // belongs in that function.
    services.Bind<BuffFactory>().ToMethod(&BuffFactory::Load);
    services.Bind<IEffects>().ToTemplate("_ProjectContext/Effects").AtStart();
    services.Bind<ISounds>().ToTemplate("SoundsSettings/Sounds").AtStart();
    services.Bind<IMusicDispatcher>().ToTemplate("SoundsSettings/MusicDispatcher").AtStart();
}

void BindCatalogueProfileAndServer(Container& services) {
    services.Bind<UnitsDB>().ToNew<UnitsDB>();
    services.Bind<IMainData>().ToTemplate("_ProjectContext/MainData").AtStart();
    services.Bind<IDataContainer>().ToTemplate("_ProjectContext/DataContainer").AtStart();
    services.Bind<IGameData>().ToTemplate("_ProjectContext/GameData").AtStart();
    services.Bind<IProfile>().ToTemplate("_ProjectContext/Profile").AtStart();
    // Unlike the other templates of this group, the console is not marked to be made at start.
    services.Bind<IConsole>().ToTemplate("_ProjectContext/RealtimeConsole");
    services.Bind<CheatsHandler>().ToNew<CheatsHandler>().AtStart();
    services.Bind<IDataHandler>().ToTemplate("_ProjectContext/DataHandler").AtStart();
}

void BindStoresAndHangarServices(Container& services) {
    services.Bind<IStore>().ToTemplate("_ProjectContext/Store").AtStart();
    services.Bind<IBank>().ToTemplate("_ProjectContext/BankController").AtStart();
    services.Bind<IOffersController>().ToTemplate("_ProjectContext/OffersController").AtStart();
    services.Bind<ITweenAnimation>().ToNew<TweenAdapter>();
    // One binding under two types: code may ask for the class or for its interface, and both
    // requests lead to the same template. Two separate bindings could end in two lockers, each
    // with its own state.
    services.Bind<ScreenLocker, IScreenLocker>().ToTemplate("_ProjectContext/ScreenLocker").AtStart();
    // Carries no start mark, whereas the task manager below does.
    services.Bind<IRoutineManager>().ToNewComponent<RoutineManager>();
    services.Bind<ITaskManager>().ToNewComponent<TaskManager>().AtStart();
    services.Bind<IMailBox>().ToTemplate("_ProjectContext/MailBox").AtStart();
    services.Bind<INotificationDispatcher>().ToTemplate("_ProjectContext/NotificationDispatcher").AtStart();
}

void BindInputOptionsAndStartUp(Container& services) {
    services.Bind<IInput>().ToTemplate("_ProjectContext/Input").AtStart();
    services.Bind<IVoiceManager>().ToTemplate("SoundsSettings/VoiceManager").AtStart();
    services.Bind<IOptions>().ToTemplate("_ProjectContext/Options").AtStart();
    services.Bind<Broker>().ToNew<Broker>();
    services.Bind<IServerList>().ToTemplate("_ProjectContext/ServerList").AtStart();
    services.Bind<IDevelopmentData>().ToTemplate("_ProjectContext/DevelopmentData").AtStart();
}

// The sign-in service is the one conditional binding of this installer. With no LaunchSettings in
// the container, or with an empty platformAccount, ISocialService is left unbound here, so code
// that wants it has to allow for its absence. The choice is made once, while this helper runs:
// settings added to the container later change nothing.
void BindClansOutsideServicesAndProduction(Container& services) {
    services.Bind<IClanController>().ToTemplate("_ProjectContext/ClanController").AtStart();
    services.Bind<IndividualProductionController>().ToNewComponent<IndividualProductionController>().AtStart();
    services.Bind<IAdsMorvid>().ToNewComponent<MorvidAds>().AtStart();
    // This desktop build supplies the store's plug-in of full-screen ads itself: it plays the game's own clips.
    services.Bind<IInterstitialAdPlugin>().ToNewComponent<LocalInterstitialAds>().AtStart();
    services.Bind<IAdsMS>().ToNewComponent<AdsMS>().AtStart();
    services.Bind<IAdvertisingController>().ToNewComponent<AdvertisingController>().AtStart();
    // Works like the logger's asset: it is loaded by its path and adds its bindings immediately,
    // between those of the lines around it.
    services.Get<Resources>().Load<AppMetricaInstaller>("Installers/AppMetricaInstaller")->InstallBindings(services);
    services.Bind<IAppsFlyerImpl>().ToTemplate("_ProjectContext/AppsFlyer").AtStart();
    services.Bind<IPushWoosh>().ToTemplate("_ProjectContext/PushWoosh").AtStart();
    services.Bind<IGamesContainer>().ToNewComponent<GamesContainer>().AtStart();
    services.Bind<IUniversalAnaliticModule>().ToTemplate("_ProjectContext/UniversalAnaliticModule").AtStart();
    services.Bind<IAnalytics>().ToNewComponent<Analytics>().AtStart();
    services.Bind<IThirdPartyAds>().ToTemplate("_ProjectContext/ThirdPartyAdsManager").AtStart();
    services.Bind<IRewardChain>().ToNewComponent<RewardChainsManager>().AtStart();
    // The platform's sign-in is offered only where the launch names the platform's account; the settings follow each service.
    if (const auto* launch = services.TryGet<LaunchSettings>(); launch && !launch->platformAccount.empty())
        services.Bind<ISocialService>().ToNewComponent<AppleSign>().AtStart();
    services.Bind<ISocialSettings>().ToTemplate("_ProjectContext/SocialSettings").AtStart();
    services.Bind<IWebPageManager>().ToNewComponent<WebPageManager>().AtStart();
    services.Bind<IAssetBundlesLoader>().ToNewComponent<AssetBundlesLoader>().AtStart();
    // Bound under its own class with no interface between, so its users depend on the concrete
    // type; the same holds for the production controller above.
    services.Bind<Http::Manager>().ToNewComponent<Http::Manager>().AtStart();
}

// The player list and the master chooser are plain objects without a start mark; the other
// services of this group have one.
void BindRooms(Container& services) {
    services.Bind<IPhotonController>().ToNew<PhotonController>().AtStart();
    services.Bind<IMatchMaker>().ToTemplate("_ProjectContext/MatchMaker").AtStart();
    services.Bind<IGameManager>().ToNewComponent<GameManager>().AtStart();
    services.Bind<IPlayerListInfo>().ToNew<PlayerListInfo>();
    services.Bind<MasterChooserByScore>().ToNew<MasterChooserByScore>();
    services.Bind<IStatistics>().ToTemplate("_ProjectContext/Statistics").AtStart();
    services.Bind<IAwards>().ToTemplate("_ProjectContext/Awards").AtStart();
    services.Bind<IBattleStatistics>().ToTemplate("_ProjectContext/BattleStatistics").AtStart();
    services.Bind<RoomEventTransport>().ToNew<RoomEventTransport>().AtStart();
}

}  // namespace

// Every path in the helpers is a plain string that must match the game's data, so renaming a
// template or an installer asset means changing it here too. A new service goes into the helper of
// its subject.
void ProjectInstaller::InstallBindings(Container& services) {
    BindLoggingAndScreen(services);
    BindScenesEffectsAndSound(services);
    BindCatalogueProfileAndServer(services);
    BindStoresAndHangarServices(services);
    BindInputOptionsAndStartUp(services);
    BindClansOutsideServicesAndProduction(services);
    BindRooms(services);
}

}  // namespace Orv
