/*
 * Builds the plain pages that the game opens in a browser, each as a title and a list of text
 * lines passed to ShowPage. The player's card is read from the caller's profile at each request,
 * while the agreement and the privacy policy are fixed texts.
 */
#include "backend/routes/site.h"

#include <fmt/format.h>

#include "backend/server/call.h"
#include "backend/server/page.h"

namespace Backend {

namespace {

/// The battle statistics that the card shows, by their names in the profile.
constexpr std::pair<const char*, const char*> kShownStatistics[] = {
    {"BattlesCount", "Battles"}, {"Victories", "Victories"},           {"TotalFrags", "Kills"},
    {"TotalDeaths", "Deaths"},   {"TotalGivenDamage", "Damage dealt"}, {"OverralAccuracy", "Accuracy, %"}};

}  // namespace

void ShowSitePage(Call& call) {
    const Json& profile = call.Me().profile;
    std::vector<std::string> lines{
        fmt::format("Player number {}", call.Me().id), fmt::format("Experience: {}", profile["Experience"].AsInt64()),
        fmt::format("Gold: {}", profile["Gold"].AsInt64()), fmt::format("Silver: {}", profile["Silver"].AsInt64())};
    const Json& statistics = profile["OverallBattleStatistics"];
    for (const auto& [name, caption] : kShownStatistics) {
        // The statistics come from the client's own save, which is checked only for being an
        // object of modest size. An entry that is missing or not a number is therefore left out of
        // the card, and the others still show.
        if (statistics.IsObject() && statistics.Contains(name) && statistics[name].IsNumber())
            lines.push_back(fmt::format("{}: {}", caption, statistics[name].AsInt64()));
    }
    ShowPage(call, profile["NickName"].AsString(), lines);
}

void ShowAgreement(Call& call) {
    ShowPage(call, "User Agreement",
             {"Play fair, and treat other players with respect.",
              "Whoever runs this server may suspend an account that cheats or abuses others."});
}

void ShowPrivacyPolicy(Call& call) {
    ShowPage(call, "Privacy Policy",
             {"This server keeps your nickname, your progress, your chat messages and, if you register one, your e-mail address.",
              "Other players can see your nickname, your results and what you write to them."});
}

}  // namespace Backend
