#include "game/contracts/social/marker_news.h"

namespace Orv {
namespace {

/// Both flags are bools, so their order tells them apart.
enum MarkerNewsFlag : int { kBoostedFlag, kStartingFlag };

}  // namespace

MarkerNews MarkerNews::FromParameters(const Parameters& parameters) {
    return {.type = parameters.Get<NotificationType>(),
            .state = parameters.Get<NotificationState>(),
            .isBoosted = parameters.Get<bool>(kBoostedFlag),
            .isStarting = parameters.Get<bool>(kStartingFlag),
            .unitId = parameters.Get<int>()};
}

}  // namespace Orv
