#pragma once

#include "game/contracts/vehicles/i_indicator.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// A player's icon in the roster. It outlives the player's units.
class ItemBattleTeam final : public BKController {
public:
    void Bind(IUnitIndicator& unit, bool isLeaver);
    void ShowDestroyed();

    /// Null once the unit has gone.
    IUnitIndicator* Indicator() const { return m_unitIndicator.Get(); }
    bool Destroyed() const { return m_isDestroyed; }

private:
    void ShowIcon(std::string_view suffix) const;

    Handle<IUnitIndicator> m_unitIndicator;
    bool m_isAlly = false;
    bool m_isDestroyed = false;
};

}  // namespace Orv
