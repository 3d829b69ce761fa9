/*
 * Builds the list of offered games and runs a polling loop that reports installs to the server.
 * Each profile update rebuilds the list and queues the games the profile does not call installed.
 * `Check` looks at the front of the queue, then schedules itself through `CheckAfter`; `started`
 * keeps this to a single loop, which ends when the queue is empty. Separately, a player's request
 * opens a game's page after sending off the click.
 */
#include "game/social/offers/games_container.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/player_action_request.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/game_data/start_up/device_report.h"
#include "game/server_link/http/manager.h"

namespace Orv {

namespace {

constexpr auto kClickPath = "/tamric/offers/click/";
constexpr auto kInstallPath = "/tamric/offers/install/";

}  // namespace

void GameItem::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("sprite", sprite);
    fields.Optional("urlPM", urlPM);
    fields.Optional("urlAS", urlAS);
    fields.Optional("urlMS", urlMS);
    fields.Optional("urlSteam", urlSteam);
    fields.Optional("bundleId", bundleId);
}

std::shared_ptr<GameItem> GameItem::FromOffer(const GameOffer& offer) {
    auto item = std::make_shared<GameItem>();
    item->innerId = offer.id;
    item->displayName = offer.displayName;
    // An offer without a price is shown with a reward of 0 gold.
    item->reward = offer.price ? offer.price->ToCurrencyValue() : CurrencyValue{CurrencyType::Gold, 0};
    item->urlPM = offer.url;
    item->bundleId = offer.bundleId;
    return item;
}

void GamesContainer::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_profile, m_ui);
}

void GamesContainer::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    m_profile->AddSubscriber(*this);
}

void GamesContainer::OnDestroyed() {
    m_ui->RemoveSubscriber(*this);
    m_profile->RemoveSubscriber(*this);
}

void GamesContainer::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::ProfileUpdated) return RebuildItems();
    if (message != Message::PlayerActionRequest) return;
    const auto request = Unpack<OurGameRequest>(parameters);
    if (request.action == PlayerActionRequest::OurGame && request.item) OpenOffer(*request.item);
}

void GamesContainer::OpenOffer(const GameItem& item) {
    // The server pays for an install that follows the offer's click, so the click is told before the store page opens.
    if (const std::string offer = OfferIdOf(item); !offer.empty()) {
        // The package id is copied into the callback, because the answer may come when the item no
        // longer exists. The page below opens without waiting for that answer.
        OfferClick(offer, [bundleId = item.bundleId](bool isReported) {
            if (!isReported) Log::Warning("[GamesContainer] the click on the offer of {} could not be reported", bundleId);
        });
    }
    Http::Manager::OpenDirectURL(item.urlPM);
}

std::string GamesContainer::OfferIdOf(const GameItem& item) const {
    if (!item.innerId.empty()) return item.innerId;
    // A card of the window's own list names its game by package: the offer for that package is the one clicked.
    const auto offer = std::ranges::find_if(games, [&](const auto& game) { return game->bundleId == item.bundleId; });
    // An empty package id never counts as a match, even if some offer has an empty one too.
    return offer == games.end() || item.bundleId.empty() ? std::string() : (*offer)->innerId;
}

void GamesContainer::RebuildItems() {
    // Items still queued survive this, since the queue shares their ownership; they may then be
    // older objects than the ones in `games`.
    games.clear();
    for (const GameOffer& offer : m_serverOptions->gamesOffers) games.push_back(GameItem::FromOffer(offer));
    for (const auto& item : games) Mark(item);
}

void GamesContainer::Mark(const std::shared_ptr<GameItem>& item) {
    const auto* status = m_profile->TamricOffers().Find(item->bundleId);
    // The status follows the profile alone: finding the game on the device does not change it
    // here.
    item->status = status && *status == TamricOffersStatus::Installed ? Status::Installed : Status::Unlocked;
    if (item->status == Status::Unlocked) Enqueue(item);
}

void GamesContainer::Enqueue(const std::shared_ptr<GameItem>& item) {
    // Compared by package id and not by pointer, because each rebuild makes new items for the same
    // games.
    const bool isQueued = std::ranges::any_of(queue, [&](const auto& game) { return game->BundleID() == item->bundleId; });
    if (isQueued) return;
    queue.push_back(item);
    Log::Info("[GamesContainer] waiting for {} to be installed", item->bundleId);
    // A running loop will reach the new item by itself; a second `Check` would start a second
    // chain of timers.
    if (started) return;
    started = true;
    Check();
}

void GamesContainer::Check() {
    if (queue.empty()) {
        started = false;
        return;
    }
    // A copy of the pointer, as `pop_front` below destroys the queue's own.
    const auto game = queue.front();
    const bool isInstalled = m_isInstalled ? m_isInstalled(game->BundleID()) : IsPackageIntalled(game->BundleID());
    if (!isInstalled) {
        // Moving the game to the back gives the others their turn. With four games, none
        // installed, one is looked at every 3 seconds, so each comes up every 12.
        queue.pop_front();
        queue.push_back(game);
        return CheckAfter(kCheckSeconds);
    }
    // The game stays in the queue while its report is under way, so a rebuild in the meantime does
    // not queue it again. No check is scheduled until the answer comes, which keeps reports to one
    // at a time.
    OfferInstalled(game->BundleID(), WhileAlive(*this, [this, game](bool isReported) {
                       Log::Info("[GamesContainer] the install of {} {}", game->BundleID(),
                                 isReported ? "was reported" : "could not be reported");
                       std::erase(queue, game);
                       // A failed report sends the game to the back for another try: with A
                       // failing, A, B becomes B, A, and B is looked at one second later.
                       if (!isReported) queue.push_back(game);
                       CheckAfter(kReportedSeconds);
                   }));
}

void GamesContainer::CheckAfter(float seconds) {
    m_nextCheck = After(*this, seconds, [this] { Check(); });
}

std::vector<std::string> GamesContainer::Queue() const {
    std::vector<std::string> ids;
    ids.reserve(queue.size());
    for (const auto& game : queue) ids.push_back(game->BundleID());
    return ids;
}

void GamesContainer::OfferClick(const std::string& game, std::function<void(bool)> result) {
    Post(kClickPath + game, result);
}

void GamesContainer::OfferInstalled(const std::string& bundleId, std::function<void(bool)> result) {
    Post(kInstallPath + bundleId, result);
}

void GamesContainer::Post(const std::string& path, const std::function<void(bool)>& result) {
    const auto answer = [result](bool success) {
        // Callers may pass an empty function, and calling that would throw.
        if (result) result(success);
    };
    Http::Manager::StartAsyncRequest(
        Http::Manager::CreateRequest(path), [answer](const Http::Response&) { answer(true); },
        [answer](const Http::Response&) { answer(false); }, 2);
}

}  // namespace Orv
