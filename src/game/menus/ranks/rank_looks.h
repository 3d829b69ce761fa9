#pragma once

#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A rank is a player's level, counted from 1.
inline std::shared_ptr<Sprite> RankChevron(int rank) {
    return LoadSprite(fmt::format("Chevron_{}", rank));
}

/// A text key.
inline std::string RankName(int rank) {
    return fmt::format("UI_NameRank_{}", rank - 1);
}

}  // namespace Orv
