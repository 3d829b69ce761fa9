/*
 * Holds what the battle panel remembers between events, along with handles to the widgets it draws
 * on. A weapon switch enters through OnWeaponSwitched, which refreshes the rounds, picks the
 * weapon item to highlight and finishes with SetMode. The const methods work from these fields and
 * cannot reassign them, so the ammunition notice and the memory of the last side weapon change in
 * the non-const ones.
 */
#pragma once

#include "game/foundation/bus/sender.h"
#include "game/hud/hud_controller.h"

namespace Engine {
class KeyValueStore;
class Text;
class TouchButton;
}  // namespace Engine

namespace Orv {

class Clamper;
class IUIUnit;
struct ThrowableMode;

/// The soldier's control panel: health, weapons, rounds, equipment and, on a touch device, the buttons.
class WndBattleEquipment final : public HudController, public virtual ISubscriber {
public:
    /// What the fire buttons stand for.
    NESTED_ENUM(Mode, Main, Secondary, Melee, Throwable, Equipment);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Reaction(Message message, const Parameters& parameters) override;

    Mode CurrentMode() const { return m_mode; }

private:
    void Init() override;
    void OnFrame() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildMouseUp(const KelViewEventArgs& e) override;
    // The flag is ignored: the widget is switched on for either value.
    void SpriteLoadCallback(KelView& view, const std::string& widgetName, bool) override { view.EnableWidget(widgetName); }

    void Subscribe(IUnitBehaviour& unit);
    void Unsubscribe();
    void OnSpawn(IUnitBehaviour& unit);
    void UpdateUI(IUnitBehaviour& unit);
    void ShowHealth(const Clamper& health) const;
    void ShowFireButtons(bool areShown) const;
    void SetMode(Mode mode);
    void OnThrowableMode(const ThrowableMode& mode);
    void OnButtonDown(KelView& button);
    void OnSlotKey(ButtonKey key) const;

    IUIEntity* GetForSlot(int slot) const;
    void UpdateEquipment(bool newInit, int id);
    void UpdateGrenades();
    bool ShowGrenade(KelController& button, EntityType type);
    void ToggleGrenade();

    void OnWeaponSwitched(const IUnitWeapon* weapon);
    void UpdateMainWeapon() const;
    void UpdateSecondaryAndMelee() const;
    void ShowWeapon(int item, EntityType slot) const;
    void ShowSideWeapon(int item, EntityType slot) const;
    void UpdateAmmo(const IUnitWeapon* weapon);
    void ShowThrowablesCarried(EntityType type, int id) const;
    void CheckForAmmoNotification(const IUnitWeapon* weapon);
    void ShowAmmoNotification() const;
    void CreateClips(int ammoCount, int clipSize) const;

    // Serves as the first clip itself; CreateClips puts the copies under the same parent.
    Handle<SceneObject> m_clipPrefab;
    Handle<KelController> m_btnShoot;
    Handle<KelController> m_btnShootDop;
    Handle<KelController> m_btnMelee;
    Handle<BKController> m_btnAmmo;
    Handle<KelController> m_btnZoom;
    Handle<KelController> m_btnReload;
    Handle<KelController> m_btnGrenade;
    Handle<KelController> m_btnGrenadeTactics;
    Handle<BKController> m_barHP;
    Handle<Text> m_textAmmoCur;
    Handle<Text> m_textAmmoLeft;
    // Once ShowSideWeapon has run, one of the places 1 and 2 is active and the other is off.
    std::array<Handle<BKController>, 3> m_itemsWeapons;  ///< The main weapon, and the two places of the side weapon.
    std::vector<Handle<BKController>> m_itemsEquipment;
    Handle<TouchButton> m_btnTouchGrenadeTactics;
    Handle<TouchButton> m_btnTouchGrenadeOffence;
    int m_notifyAboutAmmoID = 0;  ///< The special ammunition.

    // While this is null, ShowThrowablesCarried counts 0 and asks for no slot.
    IUIUnit* m_currentUnit = nullptr;
    KeyValueStore* m_store = nullptr;
    Subscriptions m_weaponSignals;
    Mode m_mode = Mode::Main;
    Mode m_modePrev = Mode::Main;
    // Which side weapon was drawn last. It outlives the return to the main weapon, so the panel
    // knows which one to offer next.
    Mode m_lastSlotMode = Mode::Secondary;
    // Compared in UpdateAmmo so that the icon is loaded again only when the ammunition changes.
    int m_lastAmmoID = 0;
    bool m_grenadeTactics = false;
    // Raised by CheckForAmmoNotification and lowered by UpdateAmmo once the special ammunition is
    // loaded.
    bool m_notifyAboutGoldAmmo = false;
    float m_rechargingProgress = 0;  ///< 0 to 1, as the weapon last reported it.
};

}  // namespace Orv
