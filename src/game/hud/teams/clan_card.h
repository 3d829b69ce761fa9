#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Names a player's clan, over the end of the row that was clicked.
class ClanCard final : public BKController {
public:
    /// Closes instead for no player, or one without a clan.
    void ShowClanInfo(const KelController& row, const SharedPlayer& player);
    void OpenOver(const KelController& row, const PlayerData& player);
    void Close();
};

}  // namespace Orv
