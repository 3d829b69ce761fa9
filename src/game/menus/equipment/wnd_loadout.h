#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class InputField;
class World;
}  // namespace Engine

namespace Orv {

class IUIUnit;

/// The soldier loadout window: one set for each hangar slot, with the soldier placed there, his three weapons, his items and the
/// clan's supplies.
/// The player picks a set, marks a favourite, buys the next slot, and opens the storage on whatever fits a cell.
class WndLoadout final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// The sets that need no warning, by index; for tests.
    const std::vector<int>& ReadySlots() const { return m_readySlots; }

private:
    void Init() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;

    void MakeSets();
    void UpdateSets();
    bool IsComplete(int set);
    void MakeWeaponCells();
    void MakeSupportCells();
    void MakeAdditionalCells();
    void MakeSupplyCells();
    void UpdateUI();
    void OnSetPressed(int set);
    void UpdateFavoriteToggle(int set);
    void OnEquipmentCell(int slotId);
    void OnWeaponCell(int slotId);
    void OpenStorageOnUnits();
    KelController& AddCell(KelItem item, EntityType type, int slotId, const Handle<RectTransform>& parent);

    Handle<Engine::InputField> m_input;
    Handle<RectTransform> m_setsParent;
    Handle<RectTransform> m_weaponsParent;
    Handle<RectTransform> m_supportParent;
    Handle<RectTransform> m_additionalParent;
    Handle<RectTransform> m_suppliesParent;
    Handle<BKController> m_toggleController;

    bool m_firstClick = true;
    std::vector<int> m_readySlots;
    IUIUnit* m_currentUnitLocal = nullptr;  ///< Of the catalogue, which outlives the window.
    Engine::World* m_world = nullptr;
    List m_itemsSets;
    OrderedMap<EntityType, List> m_dict;
};

}  // namespace Orv
