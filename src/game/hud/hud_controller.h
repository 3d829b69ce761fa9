#pragma once

#include "game/foundation/bus/sender.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IBattleController;
class IIndicator;
class IUIEntity;
class IUnitBehaviour;
class IUnitWeapon;

/// A window or item that exists only in a battle.
class HudController : public BKController {
public:
    void Inject(Container& services) override;

protected:
    /// These two are null while the player has no unit.
    IUnitBehaviour* OwnUnit() const;
    IUnitWeapon* OwnWeapon() const;
    /// These two are -1 while unknown.
    int MyPlayerID() const;
    int MyTeam() const;
    /// The unit that an event is about, if it is the local player's.
    IUnitBehaviour* OwnUnitIn(IUnitBehaviour* unit) const;
    /// What this window has to point at. The list is made when it is absent.
    std::vector<Handle<IIndicator>>& Indicators() const;

    /// Switches a widget on and shows the entity's picture in it, at once or when it has loaded.
    void ShowEntity(KelView& view, const std::string& widgetName, const IUIEntity& entity);
    void PlaceBelowCenterWindow() const;

    IBattleController* m_battleController = nullptr;
};

/// Whether a message is `ConsumableUsed` by anyone but a bot.
bool IsConsumableUsedByPlayer(Message message, const Parameters& parameters);

}  // namespace Orv
