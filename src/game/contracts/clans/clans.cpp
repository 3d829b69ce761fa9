/*
 * Keeps the leagues of the running and the last tournament as two lists, and decodes the notice of
 * a member's award. `SetAwards` has to run before `SetLeagueData`, because standings go only into
 * leagues that already exist. Running it again drops all standings until the next `SetLeagueData`.
 */
#include "game/contracts/clans/clans.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

constexpr int kUnset = -1;

void SetStandings(std::vector<ClansLeague>& leagues, const Json& results) {
    for (const Json& result : results.Items()) {
        const auto type = ExtractOrDefault(result, "leagueId", ClanLeagueType::None);
        const auto league = std::ranges::find(leagues, type, &ClansLeague::leagueType);
        // A league that the list lacks, or an entry without "result", changes nothing, while an
        // empty "result" clears the old standings.
        if (league == leagues.end() || !result.Contains("result")) continue;
        league->places.clear();
        // These clans are built without the catalogue's services, so they carry no bonuses or
        // consumables.
        for (const Json& clan : result["result"].Items()) league->places.push_back(std::make_shared<Clan>(clan));
    }
}

}  // namespace

void Clans::SetAwards(const Json& section) {
    m_current.clear();
    // The keys are the numbers from "1" up to the section's size; reading them by number fixes the
    // order of the leagues.
    for (std::size_t number = 1; number <= section.Size(); ++number) {
        const Json* entry = section.Find(std::to_string(number));
        if (!entry) continue;
        ClansLeague& league = m_current.emplace_back();
        league.leagueType = ExtractOrDefault(*entry, "id", ClanLeagueType::None);
        for (const Json& place : (*entry)["places"].Items()) league.awards.push_back(GetPrice(place["price"]));
    }
    // Copied while no league has standings, so both lists start with equal awards and share no
    // clans.
    m_previous = m_current;
}

void Clans::SetLeagueData(const Json& standings) {
    // Without "current" the whole update is ignored, "previous" included.
    if (!standings.Contains("current")) return;
    SetStandings(m_current, standings["current"]);
    SetStandings(m_previous, standings["previous"]);
}

// The result points into the list passed in, so a pointer into this object's lists dies with the
// next `SetAwards`.
const ClansLeague* Clans::GetClansLeagues(const std::vector<ClansLeague>& leagues, ClanLeagueType type) {
    const auto league = std::ranges::find(leagues, type, &ClansLeague::leagueType);
    return league != leagues.end() ? &*league : nullptr;
}

int Clans::TimeLeft() const {
    // The cast drops the fraction: with 0.9 seconds left it already returns 0.
    return static_cast<int>(double(IGameData::Options().weeklyTournamentEndTime) - IGameData::CorrectedCurrentTimeStamp());
}

ClanAward::ClanAward(const Json& notice)
    : league(ExtractOrDefault(notice, "league", 0)),
      prevLeague(ExtractOrDefault(notice, "prevLeague", 0)),
      place(ExtractOrDefault(notice, "place", 0)),
      investment(ExtractOrDefault(notice, "investment", 0)),
      victory(ExtractOrDefault(notice, "victory", false)),
      award(GetCurrencyValue(notice["award"])),
      idNotification(ExtractOrDefault(notice, "id", "")) {
    // Only -1 is replaced below; a missing number has become 0 and stays so. A drawn place lies
    // between 1 and 5.
    Random& chance = Random::Presentation();
    if (league == kUnset) league = chance.Range(0, 4);
    if (prevLeague == kUnset) prevLeague = chance.Range(0, 4);
    if (place == kUnset) place = chance.Range(1, 6);
    if (investment == kUnset) investment = 10;
}

}  // namespace Orv
