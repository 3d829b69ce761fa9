#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IConsumable;
class ItemAmmoLine;
class IUI;

struct UIParameter;

/// "+15%" for a change of 0.15 in percent, "-2" for a change of -0.02 in value: a hundredth of it, rounded.
std::string AmmoDeltaText(const UIParameter& parameter);

/// Lists the kinds of ammunition that fit one weapon of the current soldier, a line each to buy and sell packs with, and
/// describes a kind whose picture is pressed. Set up with true, it lists for the entity picked in the storage rather than for
/// the main weapon.
class WndAmmunition final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const std::vector<Handle<ItemAmmoLine>>& Lines() const { return m_items; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void UpdateUI();
    void ListAmmunition();
    void ShowLines();
    void ShowInfo(const IConsumable& ammo);
    void ShowParameters(const IConsumable& ammo);
    void OnBought(const KelParams& param);

    IUI* m_ui = nullptr;
    Handle<KelController> m_main;
    Handle<KelController> m_info;
    Handle<SceneObject> m_itemsParent;
    Handle<SceneObject> m_infoParent;

    bool m_useCurrentEntity = false;
    int m_coUnitId = 0;
    std::vector<Handle<ItemAmmoLine>> m_items;
    std::vector<std::shared_ptr<IConsumable>> m_ammo;
    std::vector<Handle<KelController>> m_infoItems;
};

}  // namespace Orv
