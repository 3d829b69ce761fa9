/*
 * Fetches player cards and leaderboards from the server and hands them to the screens. A request
 * leaves its player or cause in a field, and the response handler reads it back from there, so a
 * newer request replaces the older one's value. ShowCard builds a card from the response and adds
 * the score from the boards loaded last. ShowRatings replaces the boards, works out how the
 * player's places have shifted, and then opens a page or a window.
 */
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/battle/statistics/rating_setup.h"
#include "game/battle/statistics/standings_request.h"
#include "game/battle/statistics/statistics.h"
#include "game/contracts/clans/clans.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/bus/message_fields.h"
#include "game/profile/personal_statistics.h"
#include "game/profile/stat_page_setup.h"
#include "game/server_link/http/data_exchange.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

constexpr int kOnlineSeconds = 30;

void FillFigures(PersonalStatistics& card, const JsonPrefs& stats, int experience) {
    using enum StatisticParameter;
    const auto item = [](StatisticParameter parameter, float value, StatisticItemType type = StatisticItemType::Simple) {
        return std::make_shared<StatisticItem>(parameter, value, type);
    };
    const float battles = stats.ValueFloat("BattlesCount");
    const float victories = stats.ValueFloat("Victories");
    const float damage = stats.ValueFloat("TotalGivenDamage");
    // A player without battles gets 0 instead of a division by zero; 12000 damage in 8 battles
    // gives 1500.
    const auto perBattle = [battles](float total) { return battles < 1 ? 0 : total / battles; };
    card.statisticItemsTop = {item(Victories, victories), item(Battles, battles), item(AverageDamage, perBattle(damage)),
                              item(Experience, perBattle(float(experience)))};
    // Accuracy arrives as a whole number and is made a float before the division, which keeps the
    // fraction: 73 becomes 0.73.
    card.statisticItemsLines = {item(Damage, damage, StatisticItemType::BigNumber),
                                item(Accuracy, float(stats.ValueInt("OverralAccuracy")) / 100),
                                item(Kills, stats.ValueFloat("TotalFrags")), item(Deaths, stats.ValueFloat("TotalDeaths"))};
}

}  // namespace

void Statistics::OnStandingsRequest(const Parameters& request) {
    const auto asked = Unpack<StandingsRequest>(request);
    if (asked.key == DataKey::PlayerStat) {
        // Kept for ShowCard, which takes the card's id from here and not from the response. A
        // request without a player asks for 0.
        m_requestPlayerId = asked.playerId.value_or(0);
        Event(Message::DataRequest,
              Pack(DataRequestMessage{.key = DataKey::PlayerStat, .ints = IntFields{{"playerId", m_requestPlayerId}}}));
    } else if (asked.key == DataKey::GetScore) {
        RequestScores(asked.scores.value_or(RequestScoresType::None));
    }
}

void Statistics::RequestScores(RequestScoresType cause) {
    // Until the hangar tutorial is completed nothing is sent, and the former cause and places
    // stay.
    if (!m_profile->HangarTutorialCompleted()) return;
    // None stands for the player's own asking, so it is stored as User.
    m_requestScoresType = cause == RequestScoresType::None ? RequestScoresType::User : cause;
    // GetRatingsPlaces gives null from here until a ratings response has been read.
    m_places = nullptr;
    Event(Message::DataRequest,
          Pack(DataRequestMessage{.key = DataKey::GetScore, .texts = TextFields{{"nickName", m_profile->PlayerName()}}}));
}

void Statistics::ShowCard(const Parameters& response) const {
    if (!Unpack<DataOutcome>(response).success) return Log::Error("Server error on 'PlayerStat'");
    const JsonPrefs player(Json(AnswerOf(response).Value("player")));
    const int experience = player.ValueInt("experience");
    const auto card = std::make_shared<PersonalStatistics>(*m_profile);
    FillFigures(*card, JsonPrefs(player.Value("battleStats")), experience);

    for (const Json& record : player.ValueObjectList("userTanks")) {
        const auto unit = VehicleUpgrades::FromDictionary(record);
        // Keyed by vehicle, so a repeated vehicle replaces the earlier record.
        card->units[unit.vehicleId] = unit;
    }
    // Only logged: the card is still shown, without vehicles.
    if (card->units.empty()) Log::Error("No user vehicles loaded");

    // Works on a local calculator, set to the shown player's experience, to get that player's
    // level and progress within it.
    LevelCalculator levels = m_profile->LevelCalculator();
    levels.SetExperience(experience);
    card->rating = levels.Level();
    card->exp = levels.Clamper();
    card->id = m_requestPlayerId;
    card->me = card->id == m_profile->ID();
    card->name = player.ValueString("nickName");
    card->isFriend = player.ValueBool("isFriend");
    // The limit itself is outside: last active 29 seconds ago counts as online, 30 seconds ago
    // does not.
    card->isOnline = IGameData::CorrectedCurrentTimeStamp() - player.ValueInt("lastActiveTime") < kOnlineSeconds;
    // Comes from the boards already in memory, so it is 0 before any ratings have been loaded.
    card->score = GetScoreForPlayerId(card->id);
    card->clanID = player.ValueInt("clan/id");
    m_ui->Reaction(Message::LayoutRequest, LayoutOf(LayoutRequestEvent{.page = BKPage::Stat}, WndStatSetup{.statistics = card}));
}

void Statistics::ShowRatings(const Parameters& response) {
    if (!response.Has<Json>()) return Log::Error("{} data == null!", Owner().Name());
    ReadRatings(AnswerOf(response).Value("stats"));
    // Has to follow ReadRatings, because it compares the boards held in m_ratingsByPeriod with the
    // stored places.
    m_places = TakePlaces();
    // After a battle the window opens only if the player has climbed on at least one board; for
    // any other cause the page opens regardless.
    if (m_requestScoresType != RequestScoresType::EndBattle) return m_ui->Layout(BKPage::Rating, {m_requestScoresType});
    if (std::ranges::any_of(m_places->shifts, [](const auto& shift) { return shift.second > 0; }))
        m_ui->Reaction(Message::LayoutRequest, LayoutOf(KelWindow::Rating, WndRatingSetup{.type = m_requestScoresType}));
}

void Statistics::ReadRatings(const Json& stats) {
    if (!stats.IsObject()) return Log::Error("{} response stats is null!", Owner().Name());
    // The friends are the hangar's, whose services are the active scene's.
    Container* active = m_world->ActiveScene().Services();
    m_ratingsByPeriod = Ratings::Create(stats, active ? *active : *m_services);
    // The boards are already stored at this point, so a response without the tournament loses only
    // the league data.
    if (!stats.Contains("clanTournament")) return Log::Error("{} tournament stats is null!", Owner().Name());
    if (const auto& leagues = IGameData::Options().clans) leagues->SetLeagueData(stats["clanTournament"]);
}

std::shared_ptr<RatingsPlaces> Statistics::TakePlaces() const {
    auto standing = std::make_shared<RatingsPlaces>();
    const auto* boards = m_ratingsByPeriod.Find(RatingPeriod::Week);
    if (!boards) {
        Log::Error("Ratings by period '{}' was not found", RatingPeriod::Week);
        // Empty but not null, so that ShowRatings can look through the shifts without a check.
        return standing;
    }
    Log::Info("Ratings by period '{}' was found; count '{}'", RatingPeriod::Week, boards->size());
    KeyValueStore& store = *m_store;
    for (const auto& board : *boards) {
        const Rating* me = board->Me();
        // A board without the player leaves the stored place as it was, for a later comparison.
        if (!me) continue;
        const std::string key = "Ratings_" + EnumName(board->area);
        standing->places[board->area] = me->place;
        // Positive means a climb: 12 stored and 9 now gives 3. With nothing stored the current
        // place is the default, which gives 0. The read must come before SetInt, or the shift
        // would always be 0.
        standing->shifts[board->area] = store.GetInt(key, me->place) - me->place;
        store.SetInt(key, me->place);
    }
    store.Save();
    return standing;
}

std::shared_ptr<Ratings> Statistics::GetRatings(RatingArea area, RatingPeriod period) const {
    // An unknown period gives an empty list, so the search below ends in null.
    const auto boards = m_ratingsByPeriod.ValueOr(period, {});
    const auto board = std::ranges::find(boards, area, &Ratings::area);
    return board != boards.end() ? *board : nullptr;
}

int Statistics::GetScoreForPlayerId(int playerId) const {
    const auto board = GetRatings(RatingArea::Region, RatingPeriod::Week);
    if (!board) return 0;
    const auto entry = std::ranges::find(board->list, playerId, &Rating::ID);
    return entry != board->list.end() ? (*entry)->score : 0;
}

}  // namespace Orv
