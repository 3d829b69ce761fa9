#pragma once

#include "game/foundation/bus/sender.h"
#include "game/hud/hud_controller.h"

namespace Orv {

class IUnitBattle;

/// A panel of the own unit's consumables.
class BattleConsumablesClass : public HudController, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Reaction(Message message, const Parameters& parameters) override;

protected:
    /// On a touch device only the panel of the chosen form stays.
    void StepAsideUnless(bool isChosenForm) const;

    std::vector<Handle<BKController>> m_items;

private:
    void Init() override;
    void OnViewActivate() override { UpdateUI(false); }
    void OnViewOpen() override { UpdateUI(false); }
    void OnChildMouseDown(const KelViewEventArgs& e) override;

    void FindSlots();
    void Follow(const IUnitBehaviour* unit);
    void UpdateUI(bool newInit) const;
    IUIEntity* GetForSlot(int slot) const;

    std::vector<EntityType> m_consumableSlotType;  ///< By the index of the panel's view.
    std::vector<int> m_consumableSlotId;
    IUnitBattle* m_currentUnit = nullptr;
};

/// The panel in its full form.
class WndBattleConsumables final : public BattleConsumablesClass {
    void OnSwitchedOn() override;
};

/// The panel in the form that leaves more room on a touch screen.
class WndBattleConsumablesCompact final : public BattleConsumablesClass {
    void OnAwake() override;
    void OnSwitchedOn() override;
};

}  // namespace Orv
