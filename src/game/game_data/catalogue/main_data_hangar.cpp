/*
 * Links the catalogue to the message bus and the hangar. On the first frame it subscribes to its
 * senders, and from then on messages drive it: server bags are copied into the shared state, UI
 * data requests are answered and a chosen unit is remembered. That unit is a cache, filled from
 * the installed order when it is asked for before any selection. The remaining queries build their
 * answers from the server options and the services.
 */
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/messages/server_data_received_message.h"
#include "game/contracts/messages/unit_hangar_selected_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/ranks.h"
#include "game/contracts/social/i_rewards.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/game_data/catalogue/main_data.h"
#include "game/game_data/catalogue/rewards_data_message.h"
#include "game/game_data/catalogue/slots_message.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/local_data_answer.h"

namespace Orv {
namespace {

// Rank ids run from 0 to 34, while the chevron sprites are numbered from 1 to 35.
constexpr int kRanks = 35;
/// The shares of a rank's award that it pays each day.
constexpr float kDailySilver = 0.12f;
constexpr float kDailyGold = 0.18f;

std::vector<CurrencyValue> SilverAndGold(int silver, float gold) {
    return {{CurrencyType::Silver, silver}, {CurrencyType::Gold, ToInt(gold)}};
}

}  // namespace

void MainData::OnFirstFrame() {
    Container& services = *m_services;
    IUI& ui = services.Get<IUI>();
    IDataHandler& dataHandler = services.Get<IDataHandler>();
    // The store and the statistics are optional services and may be null here, which is why the
    // loop tests each sender.
    ISender* const senders[] = {m_profile,
                                &dataHandler,
                                &ui,
                                services.TryGet<IStore>(),
                                services.TryGet<IStatistics>(),
                                &services.Get<ISceneManager>(),
                                &services.Get<IDataContainer>()};
    for (ISender* sender : senders) {
        if (sender) sender->AddSubscriber(*this);
    }
    AddSubscriber(ui);
    AddSubscriber(dataHandler);
}

void MainData::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::LoadMapComplete:
        // Only a hangar map clears the two end-of-battle flags; another map, or a message without
        // one, leaves them as they are.
        if (const auto* map = Unpack<LoadMapCompleteMessage>(parameters).map; map && map->IsHangar())
            State().battleEnded = State().battleEndFinished = false;
        break;
    case Message::UnitHangarSelected: {
        const auto selected = Unpack<UnitHangarSelectedMessage>(parameters);
        // The unit is stored before the confirmation goes out, so a listener that then asks for
        // the selected unit gets this one.
        m_selectedUnit = GetUnitHangar(selected.unitId);
        Event(Message::UnitHangarSelectedConfirmed, Pack(selected));
        break;
    }
    case Message::BattleResult:
    case Message::StatisticsCalculated:
    case Message::QuitToHangar:
    case Message::ToHangar:
    case Message::PrepareToEndBattle: return OnReturnFromBattle();
    case Message::DataRequest: return AnswerRequest(parameters);
    case Message::ServerDataReceived: return OnServerData(parameters);
    case Message::LicenseAccepted: return Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::Eula}));
    default: break;
    }
}

void MainData::AnswerRequest(const Parameters& parameters) {
    const DataAddress address = DataAddress::FromParameters(parameters);
    if (address.type != DataType::UI) return;
    const DataKey key = address.key;
    // Consumables are sent with their entities, while crew is answered with the key alone.
    if (key == DataKey::Consumables) Event(Message::DataResponse, Pack(LocalDataAnswer{.key = key, .entities = UIConsumables()}));
    if (key == DataKey::Crew) Event(Message::DataResponse, Pack(LocalDataAnswer{.key = key}));
}

void MainData::OnServerData(const Parameters& parameters) {
    // The type is read on its own first, because it decides which message the whole bag can be
    // unpacked as. Other types are ignored.
    const auto type = Unpack<ServerDataReceivedMessage>(parameters).type;
    if (type == ServerDataType::Slots) {
        SlotsMessage slots = Unpack<SlotsMessage>(parameters);
        State().startHangarSlots = slots.startSlots;
        State().hangarSlotPrices = std::move(slots.prices);
    } else if (type == ServerDataType::RewardsData) {
        State().rewardConnectSocialNet = Unpack<RewardsDataMessage>(parameters).socialReward;
        State().rewardJoinToClan.reset();
    }
}

IUnitHangar* MainData::SelectedHangarUnit() {
    const std::vector<int>& order = State().installedUnitsOrder;
    if (m_selectedUnit || order.empty()) return m_selectedUnit;
    // The settings store is the world's system and no object, so no container can hand it over.
    const int favourite = m_store->GetInt("FavoriteSet");
    // An index outside the order falls back to the first set: with three sets, 2 picks the last,
    // while 3 or -1 picks order[0]. The result is kept until another unit is selected or the
    // hangar is entered anew.
    return m_selectedUnit = GetUnitHangar(order[favourite >= 0 && favourite < std::ssize(order) ? favourite : 0]);
}

IPlayerListInfo* MainData::PlayerListInfo() const {
    return m_services->TryGet<IPlayerListInfo>();
}

std::shared_ptr<DailyAwards> MainData::Rewards() const {
    const auto* rewards = GetComponent<IRewards>();
    return rewards ? rewards->DailyRewards() : nullptr;
}

RanksInfo MainData::RanksInfo() const {
    const ServerOptions& options = IGameData::Options();
    Orv::RanksInfo table;
    for (int id = 0; id < kRanks; ++id) {
        const int silver = id * options.levelUpAwardCoefficientSilver;
        const float gold = options.levelUpAwardCoefficientGold * static_cast<float>(id);
        // With a silver coefficient of 1000, rank 10 awards 10000 silver and pays 1200 a day. Gold
        // stays a float until SilverAndGold, so its daily share is taken from the unconverted
        // award. Rank 0 awards nothing.
        table.items.push_back(std::make_shared<RankInfo>(
            id, fmt::format("UI_NameRank_{}", id), LoadSprite(fmt::format("Chevron_{}", id + 1)), SilverAndGold(silver, gold),
            SilverAndGold(ToInt(static_cast<float>(silver) * kDailySilver), gold * kDailyGold), *m_profile));
    }
    return table;
}

std::string MainData::CurrentResourcesFolder() const {
    return EnumName(IGameData::CurInterface());
}

void MainData::OnReturnFromBattle() {
    // Five different messages lead here, so this may run more than once after one battle; it does
    // no more than clear the flag on owned units.
    for (IUnitHangar* unit : OwnedUnits()) unit->SetIsDestroyed(false);
}

Routine MainData::RequestHangar() {
    // The layout request is held back until the profile is ready. The condition captures this
    // object, which must therefore outlive the wait.
    co_await Until([this] { return m_profile->Inited(); });
    Event(Message::LayoutRequest, {BKPage::Hangar});
}

}  // namespace Orv
