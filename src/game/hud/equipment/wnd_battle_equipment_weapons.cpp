/*
 * Draws the weapon part of the battle panel: the main and side weapons, the count of rounds and
 * the notice about special ammunition. OnWeaponSwitched drives it, updating the counts first, then
 * the side place, the highlight and the mode. Weapons are looked up by type among the entities
 * that the UI lists for the unit, and the result is handed to the item at a fixed index. The side
 * weapon drawn last and the notice flag are kept in members, so later calls depend on what earlier
 * ones left there.
 */
#include "engine/canvas/text.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/hud/equipment/wnd_battle_equipment.h"

namespace Orv {
namespace {

// The server chooses the ids of the weapon slots, so a slot is known by the type of weapon that it takes.
constexpr EntityType kMainSlot = EntityType::WeaponMain;
constexpr EntityType kSecondarySlot = EntityType::WeaponAdditional;
constexpr EntityType kMeleeSlot = EntityType::WeaponMelee;

// These index m_itemsWeapons and must agree with the order in which that array is filled.
constexpr int kMainItem = 0;
constexpr int kFirstSideItem = 1;
constexpr int kSecondSideItem = 2;

}  // namespace

// With the main weapon in hand, the side place shows the side weapon used last. Drawing the
// secondary gives item 2 and Mode::Secondary; going back to the main weapon then highlights item 0
// and shows the secondary in item 1.
void WndBattleEquipment::OnWeaponSwitched(const IUnitWeapon* weapon) {
    UpdateAmmo(weapon);
    const EntityType slot = weapon ? weapon->Parameters().BaseInfo().EntityType() : EntityType::None;
    int drawnItem = kMainItem;
    if (slot == kMainSlot) {
        const bool keepsSecondary = m_lastSlotMode == Mode::Secondary;
        ShowSideWeapon(keepsSecondary ? kFirstSideItem : kSecondSideItem, keepsSecondary ? kSecondarySlot : kMeleeSlot);
    } else {
        // Has to be set before SetMode below, which is given this value for a side weapon.
        m_lastSlotMode = slot == kSecondarySlot ? Mode::Secondary : Mode::Melee;
        drawnItem = slot == kSecondarySlot ? kSecondSideItem : kFirstSideItem;
        ShowSideWeapon(drawnItem, slot);
    }
    // Visits the whole array, so the highlight of the previous weapon goes out in the same pass.
    for (const auto& item : m_itemsWeapons) item->View().SelectIf(item == m_itemsWeapons[drawnItem]);
    SetMode(slot == kMainSlot ? Mode::Main : m_lastSlotMode);
}

void WndBattleEquipment::UpdateMainWeapon() const {
    ShowWeapon(kMainItem, kMainSlot);
}

void WndBattleEquipment::UpdateSecondaryAndMelee() const {
    ShowSideWeapon(kFirstSideItem, m_lastSlotMode == Mode::Secondary ? kSecondarySlot : kMeleeSlot);
}

// Takes the first entity of the wanted type. When there is none, the item is still set up, with
// null, so that it does not keep the weapon it showed before.
void WndBattleEquipment::ShowWeapon(int item, EntityType slot) const {
    const auto weapons = ui->UnitCoUnits();
    const auto weapon = std::ranges::find(weapons, slot, &IUIEntity::EntityType);
    m_itemsWeapons[item]->Setup(KelParams::New(weapon == weapons.end() ? nullptr : *weapon));
}

void WndBattleEquipment::ShowSideWeapon(int item, EntityType slot) const {
    // Both places are visited, so the one not chosen is switched off before the other gets its
    // weapon.
    for (const int side : {kFirstSideItem, kSecondSideItem}) m_itemsWeapons[side]->Owner().SetActive(side == item);
    ShowWeapon(item, slot);
}

// Leaves everything as it was when there is no weapon. The icon and the notice depend on the
// ammunition, the two counts on the type of weapon.
void WndBattleEquipment::UpdateAmmo(const IUnitWeapon* weapon) {
    if (!weapon) return;
    const auto& ammunition = weapon->CurrentConsumable();
    if (ammunition && ammunition->ID() != m_lastAmmoID) {
        m_lastAmmoID = ammunition->ID();
        m_btnAmmo->LoadEntitySpriteAsync(m_btnAmmo->View(), "Icon", EntityType::Equipment, m_lastAmmoID);
        // Loading the special ammunition is what the notice asks for, so it ends here, before
        // ShowAmmoNotification plays the animation that matches the flag.
        if (m_lastAmmoID == m_notifyAboutAmmoID) m_notifyAboutGoldAmmo = false;
        ShowAmmoNotification();
    }

    // The side arm shows only its reserve, and a blade neither count.
    const bool isSideArm = weapon->Parameters().BaseInfo().EntityType() == EntityType::WeaponAdditional;
    m_textAmmoCur->Owner().SetActive(!weapon->IsMelee() && !isSideArm);
    m_textAmmoLeft->Owner().SetActive(!weapon->IsMelee());
    if (weapon->IsMelee()) return;
    // Throwables leave here because the arithmetic below splits rounds into magazine and reserve.
    // The id -1 stands for no ammunition in hand.
    if (const auto type = weapon->Parameters().BaseInfo().EntityType();
        type == EntityType::Offense || type == EntityType::Tactics)
        return ShowThrowablesCarried(type, ammunition ? ammunition->ID() : -1);
    // The amount carried includes the rounds in the magazine, so these are subtracted: 120 carried
    // with 30 loaded leaves a reserve of 90.
    const float carried = ammunition ? ammunition->Amount().Current() : 0;
    m_textAmmoCur->SetContent(std::to_string(weapon->AmountLeft()));
    m_textAmmoLeft->SetContent(fmt::format("/ {}", carried - static_cast<float>(weapon->AmountLeft())));
}

void WndBattleEquipment::ShowThrowablesCarried(EntityType type, int id) const {
    // A throwable in hand has neither magazine nor reserve: the count is of those that the soldier brought of its kind.
    const IUIEntity* stock = m_currentUnit ? ui->GetSlotConsumable(m_mainData->GetSlotByType(type, 0)) : nullptr;
    // The slot may hold another throwable of the same type, so its amount counts only if the ids
    // match; otherwise 0 is shown.
    const int carried = stock && stock->ID() == id ? stock->Amount().Whole() : 0;
    m_textAmmoCur->SetContent(std::to_string(carried));
    m_textAmmoLeft->Owner().SetActive(false);
}

// Raises the notice when the weapon has the special ammunition installed, some of it is left and
// another kind is loaded. It never lowers the flag, but replays the animation for its present
// state.
void WndBattleEquipment::CheckForAmmoNotification(const IUnitWeapon* weapon) {
    if (!weapon) return Log::Error("Weapon is NULL!");
    const auto special = weapon->InstalledConsumables().GetByID(m_notifyAboutAmmoID);
    const bool isLoaded = weapon->CurrentConsumable() && weapon->CurrentConsumable()->ID() == m_notifyAboutAmmoID;
    if (special && !isLoaded && special->Amount().Whole() > 0) m_notifyAboutGoldAmmo = true;
    ShowAmmoNotification();
}

void WndBattleEquipment::ShowAmmoNotification() const {
    KelView& button = m_btnAmmo->View();
    // The looping animation has to be stopped before the closing one is played.
    if (!m_notifyAboutGoldAmmo) button.StopCyclicAnimations();
    button.PlayAnimation(m_notifyAboutGoldAmmo ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
}

void WndBattleEquipment::CreateClips(int ammoCount, int clipSize) const {
    // Counting starts at 1 because the prefab is the first clip: 90 rounds in clips of 30 give
    // Clip_1 and Clip_2, three with the prefab. The division drops a partly filled clip, and
    // testing clipSize first avoids dividing by zero.
    for (int number = 1; clipSize > 0 && number < ammoCount / clipSize; ++number) {
        Clone(*m_clipPrefab, m_clipPrefab->Parent()).SetName(fmt::format("Clip_{}", number));
    }
}

}  // namespace Orv
