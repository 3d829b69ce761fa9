#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Slider;
}

namespace Orv {

class ICoUnit;
class IConsumable;
class IUI;

/// What a line of ammunition is set up with: the ammunition, the weapon it is for and whether it is paid in gold.
struct ItemAmmoLineSetup {
    std::shared_ptr<IConsumable> ammo;
    int coUnitId = 0;
    bool isGold = false;
};

/// One kind of ammunition of one weapon in the ammunition window: a slider, in packs, from nothing to the weapon's capacity,
/// whose distance from the rounds carried makes the button buy or sell that many packs, and a toggle for refilling the slot
/// after each battle.
class ItemAmmoLine final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Reads the weapon's count again.
    void UpdateUI();
    IConsumable* Ammo() const { return m_ammo.get(); }
    void SetAmmo(std::shared_ptr<IConsumable> ammo) { m_ammo = std::move(ammo); }

private:
    void OnAwake() override;
    void OnSetup(const KelParams& param) override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;

    int SlotID() const;
    ICoUnit* Weapon() const;
    void SliderChange(float position);
    void ShowButton(int packs);
    void ShowPrice(int packs);
    void BeckonToFill(bool isFull);
    void MoveSlider(int positions);

    IUI* m_ui = nullptr;
    Handle<BKController> m_button;
    Handle<Slider> m_slider;
    Handle<KelController> m_col2;
    Handle<KelController> m_autoBuy;
    Handle<KelController> m_btnPlus;
    Handle<KelController> m_btnMinus;
    int m_soundBuy = kNone;
    int m_soundSell = kNone;

    std::shared_ptr<IConsumable> m_ammo;
    int m_coUnitID = 0;
    bool m_isGold = false;
    Clamper m_loadout;  ///< Rounds.
    float m_step = 1;   ///< A count; rounds a position.
    int m_startPos = 0;
    int m_curPos = 0;
};

}  // namespace Orv
