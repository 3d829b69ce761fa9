/*
 * Supplies bot names from the server's answer or from a numbered tutorial set. The list works as a
 * ring: a name handed out moves to the back, so the others get their turn first. When no listed
 * name will do, a numbered one is made up, so a caller gets a name even from an empty list.
 */
#include "game/contracts/bots/bot_names.h"

#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/foundation/helpers/random_helpers.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {
namespace {

constexpr int kDummyCount = 4;
constexpr auto kNoCountry = "xx";

/// Gives the reason when it has to stop.
std::optional<std::string_view> ReadNames(const JsonPrefs& answer, std::vector<BotName>& names) {
    if (!answer.Contains("bots")) return "There is no 'bots' section in parsed data";
    const Json* list = answer.Find("bots/names");
    if (!list) return "There is no 'names' section in parsed data";
    if (!list->IsArray() || !std::ranges::all_of(list->Items(), &Json::IsObject)) return "Invalid bot names format!";
    for (const Json& entry : list->Items()) {
        // Stops at the first bad entry, but the names read before it stay in the list and can
        // still be handed out.
        if (entry["name"].IsNull() || entry["countryCode"].IsNull()) return "Error while parsing separate bot name";
        names.push_back({ExtractOrDefault(entry, "name", ""), ToLower(ExtractOrDefault(entry, "countryCode", ""))});
    }
    return std::nullopt;
}

}  // namespace

BotNames::BotNames(const JsonPrefs& answer, IMainData& mainData) : m_mainData(&mainData) {
    if (const auto error = ReadNames(answer, m_names)) {
        Log::Error("{}", *error);
    } else {
        ListExtensions::Shuffle(m_names);
    }
}

BotNames::BotNames(std::vector<BotName> names, IMainData& mainData, bool forTutor)
    : m_names(std::move(names)), m_mainData(&mainData), m_forTutor(forTutor) {}

BotNames BotNames::GetDummyNames(const ILocalization& localization, IMainData& mainData) {
    const std::string stem = localization.TryLocalize("tutorialBotName").value_or("");
    std::vector<BotName> names;
    for (int number = 1; number <= kDummyCount; ++number) names.push_back({fmt::format("{} {}", stem, number), kNoCountry});
    return {std::move(names), mainData, true};
}

// Without `uniqueForBattle` each name counts as free, so the front one is taken.
BotName BotNames::GetName(bool uniqueForBattle) {
    const auto isFree = [&](const BotName& each) { return !uniqueForBattle || CheckBotNameForUnique(each.name); };
    const auto next = std::ranges::find_if(m_names, isFree);
    for (int number = 1; next == m_names.end(); ++number) {
        // The number rises until a name is free: if "Recruit 1" is already playing, "Recruit 2" is
        // tried.
        if (BotName madeUp{fmt::format("Recruit {}", number), kNoCountry}; isFree(madeUp)) return madeUp;
    }
    // Sends the chosen name, and the taken ones before it, to the back. With A, B, C and A taken,
    // the list becomes C, A, B and B is returned.
    std::ranges::rotate(m_names, next + 1);
    return m_names.back();
}

bool BotNames::CheckBotNameForUnique(std::string_view name) const {
    // Tutorial names are not compared with the players, and without a player list each name
    // passes.
    IPlayerListInfo* players = m_forTutor ? nullptr : m_mainData->PlayerListInfo();
    return !players || std::ranges::none_of(players->PlayersData(), [&](const auto& player) { return player->Name() == name; });
}

}  // namespace Orv
