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

}  // namespace Backend
