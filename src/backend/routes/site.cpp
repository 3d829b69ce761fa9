#include "backend/routes/site.h"

#include <fmt/format.h>

#include "backend/server/call.h"
#include "backend/server/page.h"

namespace Backend {

void ShowSitePage(Call& call) {
    const Json& profile = call.Me().profile;
    ShowPage(call, profile["NickName"].AsString(),
             {fmt::format("Player number {}", call.Me().id), fmt::format("Experience: {}", profile["Experience"].AsInt64()),
              fmt::format("Gold: {}", profile["Gold"].AsInt64()), fmt::format("Silver: {}", profile["Silver"].AsInt64())});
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
