/*
 * Connects the profile to its services and keeps the smaller rules over its state: who counts as a
 * newbie, free slots and their price, upgrade times, name and experience. Inject has to fill the
 * service pointers before OnFirstFrame subscribes through them and before the queries read them.
 * The private setters are shared by loading and by change sets, so the events they raise are the
 * same on both paths.
 */
#include "game/profile/profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/economy/i_offers_controller.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/unit.h"
#include "game/contracts/social/i_app_metrica.h"
#include "game/contracts/social/i_mail_box.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/social/i_universal_analitic_module.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/static_container.h"
#include "game/foundation/logging/logs_manager.h"
#include "game/foundation/logging/user_info_provider.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/i_server_list.h"
#include "game/server_link/http/i_web_page_manager.h"

namespace Orv {

void Profile::Describe(Fields& fields) {
    fields.Optional("debug", m_debug);
    fields.Optional("battleTutorialPending", m_state.battleTutorialPending);
    fields.Optional("levelCalculator", m_state.levelCalculator);
    fields.Optional("levelCalculatorMine", m_state.levelCalculatorMine);
}

void Profile::Inject(Container& services) {
    m_serverClock = &services.Get<ServerClock>();
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_offersController, m_sceneManager, m_mainData, m_dataContainer, m_dataHandler, m_socialSettings, m_bank,
                  m_serverList, m_gameData, m_store, m_battleStatistics, m_options, m_localization, m_mailBox, m_ui,
                  m_webPageManager, m_logsManager, m_userInfoFoLogger, m_appMetrica);
    // This service is optional, hence TryGet; code that uses the pointer has to test it for null.
    m_universalAnalitic = services.TryGet<IUniversalAnaliticModule>();
    m_logger = &services.Get<ILogger>("gameData");
    m_prefs = &services.Get<KeyValueStore>();
    m_world = &services.Get<World>();
}

void Profile::OnFirstFrame() {
    // The profile listens to all of these, while the UI and the data handler also listen to the
    // profile.
    const std::initializer_list<ISender*> senders = {
        m_ui, &m_world->Get<StaticContainer>(), m_dataHandler, m_sceneManager, m_dataContainer, m_socialSettings, m_store};
    for (ISender* sender : senders) sender->AddSubscriber(*this);
    AddSubscriber(*m_ui);
    AddSubscriber(*m_dataHandler);
    // Holds until a document is loaded, when ResetToDocumentDefaults clears the list.
    m_state.accomplishedTutorials = {0, 1};
}

bool Profile::IsNewbie() const {
    // A missing count reads as 0, and the limit itself is included: with a limit of 10, a player
    // with 10 battles is a newbie and one with 11 is not.
    return std::cmp_less_equal(m_battleStatistics->OverallBattleStats().ValueOr("BattlesCount", 0),
                               m_serverOptions->battlesAsNewbie);
}

std::string Profile::Region() const {
    return m_serverList->ServerName();
}

std::string Profile::RegionTitle() const {
    const std::string& region = m_serverList->ChosenRegion();
    return ServerTitle(region.empty() ? Region() : region);
}

std::string Profile::AppGUID() {
    // Read from the store on first need, then kept. While the result is empty, each call looks
    // again.
    if (m_appGUID.empty()) m_appGUID = m_prefs->GetString(Region() + "_GUID");
    return m_appGUID;
}

void Profile::SetAppGUID(std::string guid) {
    m_appGUID = std::move(guid);
    m_prefs->SetString(Region() + "_GUID", m_appGUID);
    m_prefs->Save();
}

int Profile::EmptySlots() const {
    // Negative when more units are owned than there are slots: 5 slots and 7 units give -2. The
    // 64-bit difference is clamped so that the narrowing cannot change its sign.
    const std::int64_t empty = std::int64_t{HangarSlots()} - std::ssize(m_mainData->OwnedUnits());
    return static_cast<int>(std::clamp<std::int64_t>(empty, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CurrencyValue Profile::HangarSlotPrice() const {
    const HangarState& hangar = m_mainData->State();
    // The slots added so far index the price list: with 4 at the start and 6 now, index 2 picks
    // the third price. An index outside the list gives a price of -1 gold.
    const std::int64_t index = std::int64_t{HangarSlots()} - hangar.startHangarSlots;
    return index >= 0 && index < std::ssize(hangar.hangarSlotPrices) ? hangar.hangarSlotPrices[static_cast<std::size_t>(index)]
                                                                     : CurrencyValue(CurrencyType::Gold, -1);
}

void Profile::ClampModuleReadyTimes() {
    const double now = m_serverClock->CurrentTimeStamp();
    for (auto& [id, record] : m_state.vehiclesUpgrades) {
        // The distance counts in both directions, so a time up to 14 days in the past is kept as
        // well.
        if (std::abs(record.moduleReadyTime - now) <= MAX_TIME_INTERVAL) continue;
        // The wait starts again in full from now, for the level after the module's present one.
        // The factor turns minutes into seconds: 30 gives now + 1800.
        record.moduleReadyTime =
            now + m_dataContainer->Modules().GetInventionTime(record.GetModuleLevel(record.awaitedModule) + 1) * 60;
    }
}

void Profile::SetPlayerName(std::string name) {
    // Documents and change sets may repeat the name; only a real change raises the event.
    if (name == m_state.playerName) return;
    m_state.playerName = std::move(name);
    Event(Message::NickChanged);
}

void Profile::SetExperience(int expa) {
    // Both calculators get the same experience; setting one alone would let them drift apart.
    m_state.levelCalculator.SetExperience(expa);
    m_state.levelCalculatorMine.SetExperience(expa);
}

void Profile::NotifyAboutChanges() {
    // Both flags are derived before the event, so its subscribers already see the new values.
    m_state.newUser = !m_state.nickEntered;
    m_state.skipLogin = m_state.nickRejected;
    Event(Message::ProfileUpdated, {HangarSlots()});
}

}  // namespace Orv
