/*
 * Opens kit windows along two paths and runs one timer for the offer that ends first. On the first
 * path a caller hands its sale items to CheckShowOffers. On the second a battle result only notes
 * the current offers and raises a flag, and the next change of the bank's special offers list does
 * the comparing. Both paths end in ShowKits, which saves a mark for each kit it opens;
 * CheckShowOffers reads those marks to put unseen offers first.
 */
#include "game/economy/bank/offers_controller.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

constexpr auto kBattlesKey = "NumberOfBattles";
constexpr int kBattlesWithoutOffers = 2;

std::string SeenKey(const IUIBankItem& item) {
    return "ShopSpecialOffer__" + item.StringID();
}

/// Local time, in steps of 100 ns since the year 1.
std::int64_t Ticks() {
    // A time stamp of 0 becomes 621'355'968'000'000'000.
    constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
    return (kSecondsBefore1970 + static_cast<std::int64_t>(IGameData::CorrectedCurrentTimeStamp())) * 10'000'000;
}

}  // namespace

void OffersController::Inject(Container& services) {
    m_serverClock = &services.Get<ServerClock>();
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_profile, m_sceneManager, m_bank, m_ui);
    m_logger = &services.Get<ILogger>("bank");
    m_saved = &services.Get<KeyValueStore>();
}

void OffersController::OnFirstFrame() {
    AddSubscriber(*m_ui);
    AddSubscriber(*m_profile);
    m_sceneManager->AddSubscriber(*this);
    m_bank->SpecialOffersListReactive.Subscribe(*this, [this](const auto&) {
        // The flag is cleared before the check, so one battle leads to one check at most and other
        // changes of the list open nothing.
        if (std::exchange(m_needCheckShowOffers, false)) CheckNewOffers();
    });
}

void OffersController::Reaction(Message message, const Parameters&) {
    if (message == Message::BattleResult) OnBattleResult();
}

void OffersController::StartOrUpdateTimer(int endTime) {
    const bool isRunning = m_endTime.has_value();
    // The end can only move earlier while the timer runs: with 500 set, 300 replaces it and 800
    // does not. AwaitEnd reads the field again on each pass, so it needs no restart.
    m_endTime = std::min(endTime, m_endTime.value_or(endTime));
    if (!isRunning) Start(AwaitEnd());
}

Routine OffersController::AwaitEnd() {
    for (bool isOver = false; !isOver;) {
        // The offer is over only once the clock has passed its end, and the loop still waits one
        // more second before it leaves.
        isOver = m_serverClock->CorrectedCurrentTimeStamp() > *m_endTime;
        co_await Seconds(1);
    }
    // The timer still counts as running, so that the rebuild which follows does not start it again for the same offer.
    Event(Message::OfferClosed);
    OnOfferExpired.Emit(*m_endTime);
    m_endTime.reset();
}

void OffersController::CheckShowOffers(const BankItems& saleItems) {
    m_logger->Log("Sale items: {}", saleItems.size());
    BankItems unseen = saleItems;
    std::erase_if(unseen, [this](const auto& item) { return m_saved->HasKey(SeenKey(*item)); });
    // When every item has been seen, the whole list is offered again instead of nothing.
    ShowKits(unseen.empty() ? saleItems : unseen, false);
}

void OffersController::OnBattleResult() {
    m_saved->SetInt(kBattlesKey, m_saved->GetInt(kBattlesKey) + 1);
    m_saved->Save();
    // This snapshot is what CheckNewOffers subtracts later. It and the flag are in place before
    // the profile is saved, so a list change during that call already finds them.
    m_offersBeforeBattle.clear();
    for (const auto& item : m_bank->SaleItems()) m_offersBeforeBattle.insert(item->StringID());
    m_needCheckShowOffers = true;
    m_profile->SaveToServer();
}

void OffersController::CheckNewOffers() {
    BankItems items = m_bank->SaleItems();
    m_logger->Log("Sale items: {}", items.size());
    // A count of 2 still returns here and 3 goes on, so the third battle is the first that can
    // open a window.
    if (m_saved->GetInt(kBattlesKey) <= kBattlesWithoutOffers) return;
    std::erase_if(items, [this](const auto& item) { return m_offersBeforeBattle.contains(item->StringID()); });
    ShowKits(std::move(items), true);
}

void OffersController::ShowKits(BankItems candidates, bool evenHidden) {
    const ServerOptions& options = IGameData::Options();
    if (!options.isSpecialOffersEnabled) return;
    // The clamp keeps resize from adding empty entries when the limit exceeds the list, and turns
    // a negative limit into 0.
    candidates.resize(std::clamp<std::ptrdiff_t>(options.maxOffersToShow, 0, std::ssize(candidates)));
    std::erase_if(candidates,
                  [&](const auto& item) { return item->Type() != DonationType::Kit || !(evenHidden || item->Show()); });
    for (const auto& kit : candidates) {
        // CheckShowOffers tests only that the key exists; the time in it is not read here.
        m_saved->SetString(SeenKey(*kit), std::to_string(Ticks()));
        m_saved->Save();
        Event(Message::LayoutRequest, LayoutOf(KelWindow::Kit, WndKitSetup{.kit = kit}));
    }
    if (!candidates.empty()) OnSaleItemsReady.Emit(candidates);
}

}  // namespace Orv
