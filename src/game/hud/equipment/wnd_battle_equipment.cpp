/*
 * Drives the soldier's battle controls: weapons, ammunition count, health, grenades and equipment
 * slots. A spawn, found at start or told by an event, moves the subscriptions to the new unit and
 * then redraws everything from it. After that, weapon signals update the rounds, events update
 * health and slots, and a check on each frame moves the reload bar. Presses go out to the pages as
 * button events. `SetMode` decides which icons and buttons fit the weapon, melee, throwable or
 * equipment in hand and keeps the mode before it, so that a throw can return there.
 */
#include "game/hud/equipment/wnd_battle_equipment.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/touch_controls.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/combat/buffs/debuff_message.h"
#include "game/combat/buffs/i_ui_buff.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/consumable_used_message.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/soldiers/throwable_events.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/foundation/events/dispatcher.h"
#include "game/hud/equipment/active_ammo_slot.h"
#include "game/hud/equipment/item_consumable_battle.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

// Both the slot id and the view index of the first item in `m_itemsEquipment`; the other items
// count on from it, so their order in the list matters.
constexpr int kFirstEquipmentSlot = 22;
// Given to `UpdateEquipment` in place of an id; it works as long as no consumable has the id -1.
constexpr int kEveryConsumable = -1;
constexpr int kZoomButton = 3;
constexpr int kFireButton = 4;
constexpr int kPunchButton = 5;
constexpr int kGrenadeToggle = 7;

// Button index and the key it stands for. A pressed button without an entry, other than zoom and
// the grenade toggle, sends an event with empty parameters.
constexpr std::pair<int, ButtonKey> kKeysOfButtons[] = {
    {kFireButton, ButtonKey::Fire1}, {22, ButtonKey::Slot_3}, {23, ButtonKey::Slot_4}, {24, ButtonKey::Slot_5}};
constexpr std::pair<ButtonKey, int> kAmmoSlotsOfKeys[] = {{ButtonKey::Slot_0, 0}, {ButtonKey::Slot_1, 1}, {ButtonKey::Slot_2, 2}};

// Turns the icon over by the sign of its x scale, so a second call turns it back.
void MirrorIcon(const KelController& button) {
    SceneObject& icon = button.GetWidget("Icon")->Owner();
    icon.SetLocalScale({-icon.LocalScale().x, 1, 1});
}

void EnableTouchButton(const KelController& button, bool isEnabled) {
    // A button without the touch control is left as it is.
    if (auto* touch = button.GetComponent<TouchButton>()) touch->SetEnabled(isEnabled);
}

}  // namespace

void WndBattleEquipment::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("clipPrefab", m_clipPrefab);
    fields.Required("btnShoot", m_btnShoot);
    fields.Required("btnShootDop", m_btnShootDop);
    fields.Required("btnMelee", m_btnMelee);
    fields.Required("btnAmmo", m_btnAmmo);
    fields.Required("btnZoom", m_btnZoom);
    fields.Required("btnReload", m_btnReload);
    fields.Required("btnGrenade", m_btnGrenade);
    fields.Required("btnGrenadeTactics", m_btnGrenadeTactics);
    fields.Required("barHP", m_barHP);
    fields.Required("textAmmoCur", m_textAmmoCur);
    fields.Required("textAmmoLeft", m_textAmmoLeft);
    fields.Required("itemsWeapons", m_itemsWeapons);
    fields.Required("itemsEquipment", m_itemsEquipment);
    fields.Required("btnTouchGrenadeTactics", m_btnTouchGrenadeTactics);
    fields.Required("btnTouchGrenadeOffence", m_btnTouchGrenadeOffence);
    fields.Optional("notifyAboutAmmoID", m_notifyAboutAmmoID);
}

void WndBattleEquipment::Inject(Container& services) {
    HudController::Inject(services);
    services.Fill(m_store);
}

void WndBattleEquipment::Init() {
    Dispatcher::Subscribe(EventId::ThrowableMode, *this, &WndBattleEquipment::OnThrowableMode);
    Dispatcher::Subscribe(EventId::ThrowableActivation, *this, [this](const ThrowableActivation& activation) {
        if (activation.isActivated) SetMode(m_modePrev);
    });
    ShowFireButtons(!m_options->AutoShooting());
    for (const auto& item : m_itemsWeapons) item->View().Open();
    // The list must have at least three items. The third is switched off after the loop has opened
    // it.
    m_itemsWeapons[2]->Owner().SetActive(false);
    CreateClips(240, 30);
    // The unit may exist before this window; if it doesn't, the creation event leads to `OnSpawn`
    // later.
    if (IUnitBehaviour* unit = OwnUnit()) OnSpawn(*unit);
}

void WndBattleEquipment::OnSpawn(IUnitBehaviour& unit) {
    // `Subscribe` overwrites `m_currentUnit`, so the old unit must be left first. `UpdateUI` comes
    // after both, as slots and grenades are looked up only while `m_currentUnit` is set.
    Unsubscribe();
    Subscribe(unit);
    UpdateUI(unit);
    m_lastSlotMode = Mode::Secondary;
    UpdateSecondaryAndMelee();
}

void WndBattleEquipment::Subscribe(IUnitBehaviour& unit) {
    m_currentUnit = ui->CurrentUnit();
    if (m_currentUnit) m_currentUnit->AddSubscriber(*this);

    // The broker is the spawned unit's own, so signals from the former unit's broker are dropped
    // before the new ones are added.
    m_weaponSignals.Clear();
    Broker& broker = unit.UnitContext()->MessageBroker();
    const auto showRounds = [this](const auto& signal) { UpdateAmmo(signal.Weapon.Get()); };
    m_weaponSignals += broker.Subscribe<WeaponFiredSignal>(showRounds);
    m_weaponSignals += broker.Subscribe<WeaponReloadedSignal>(showRounds);
    m_weaponSignals += broker.Subscribe<DrawWeaponSignal>([this](const auto& signal) { OnWeaponSwitched(signal.Weapon.Get()); });
}

void WndBattleEquipment::Unsubscribe() {
    if (m_currentUnit) m_currentUnit->RemoveSubscriber(*this);
}

void WndBattleEquipment::UpdateUI(IUnitBehaviour& unit) {
    CheckForAmmoNotification(unit.CurrentWeapon());
    ShowHealth(unit.Settings()[Setting::HP]);
    UpdateGrenades();
    // True makes each slot clear its countdown for the new unit; the refreshes after a buff or a
    // use pass false and let it run.
    UpdateEquipment(true, kEveryConsumable);
    UpdateMainWeapon();
    // A soldier that has just spawned draws its weapon a moment later.
    if (unit.CurrentWeapon()) OnWeaponSwitched(unit.CurrentWeapon());
}

void WndBattleEquipment::ShowHealth(const Clamper& health) const {
    m_barHP->SetWidget("Bar", health.Percent());
    // Health below 0 is written as 0.
    m_barHP->SetWidget("Value", std::max(health.Whole(), 0));
}

void WndBattleEquipment::OnFrame() {
    const IUnitWeapon* weapon = OwnWeapon();
    // The bar is written when the progress has changed, not on each frame. Without a weapon it
    // keeps its last value.
    if (!weapon || weapon->ReloadingProgress() == m_rechargingProgress) return;
    m_rechargingProgress = weapon->ReloadingProgress();
    m_btnShoot->SetWidget("ProgressReload", m_rechargingProgress);
}

void WndBattleEquipment::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::SettingsChanged:
        if (const auto change = SettingChange::FromValues(param.GetParam());
            change.setting == GameSettingsParameter::AutoShooting)
            ShowFireButtons(!change.IsOn());
        return;
    case KelEvent::Hit:
        if (const UnitHitMessage hit = UnpackEvent<UnitHitMessage>(param); OwnUnitIn(hit.Unit())) ShowHealth(hit.health);
        return;
    case KelEvent::UnitBattleCreated:
        if (IUnitBehaviour* unit = OwnUnitIn(UnpackEvent<UnitBattleCreatedMessage>(param).unit)) OnSpawn(*unit);
        return;
    case KelEvent::DeBuff:
        if (const DebuffMessage debuff = DebuffMessage::FromValues(param.GetParam());
            debuff.buff && m_currentUnit && debuff.buff->Notification())
            UpdateEquipment(false, kEveryConsumable);
        return;
    case KelEvent::ToHangar: return Unsubscribe();
    case KelEvent::Input: return OnSlotKey(UnpackEvent<ScreenKeyMessage>(param).key);
    case KelEvent::CloseCombat: return m_btnMelee->View().EnableIf(param.Bool());
    default: return;
    }
}

void WndBattleEquipment::Reaction(Message message, const Parameters& parameters) {
    // Just the slot whose entity has the used id is set up again.
    if (IsConsumableUsedByPlayer(message, parameters))
        UpdateEquipment(false, Unpack<ConsumableUsedMessage>(parameters).consumableId);
}

void WndBattleEquipment::OnSlotKey(ButtonKey key) const {
    for (const auto& [slotKey, slot] : kAmmoSlotsOfKeys) {
        // A slot with nothing left isn't stored, so the last choice stays.
        if (key == slotKey) RememberActiveSlot(*m_store, slot, GetForSlot(slot));
    }
}

void WndBattleEquipment::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button) return OnButtonDown(e.Sender());
    // Index 23 gives position 1. Indexes outside the list, and slots without an entity, leave the
    // mode as it is.
    const int position = e.Index() - kFirstEquipmentSlot;
    const bool isSlot = e.Item() == KelItem::EquipmentBattle && position >= 0 && position < std::ssize(m_itemsEquipment);
    if (isSlot && GetForSlot(e.Index())) SetMode(Mode::Equipment);
}

void WndBattleEquipment::OnButtonDown(KelView& button) {
    // The toggle changes this window alone, and no event goes out for it.
    if (button.index == kGrenadeToggle) return ToggleGrenade();
    KelParams pressed;
    if (button.index == kZoomButton) {
        button.Select(true);
        pressed = PackEvent(ScreenKeyMessage{.key = ButtonKey::Zoom});
    }
    for (const auto& [index, key] : kKeysOfButtons)
        if (index == button.index) pressed = PackEvent(ButtonMessage{.key = key, .mode = ButtonMode::Down});
    m_pages->Event(KelEvent::Button, pressed);
}

void WndBattleEquipment::OnChildMouseUp(const KelViewEventArgs& e) {
    // Releases are reported for fire and punch; the other buttons act on the press.
    if (e.Item() != KelItem::Button || (e.Index() != kFireButton && e.Index() != kPunchButton)) return;
    m_pages->Event(
        KelEvent::Button,
        PackEvent(ButtonMessage{.key = e.Index() == kFireButton ? ButtonKey::Fire1 : ButtonKey::Punch, .mode = ButtonMode::Up}));
}

void WndBattleEquipment::ShowFireButtons(bool areShown) const {
    for (const auto& button : {m_btnShoot, m_btnShootDop}) button->Owner().SetActive(areShown);
}

void WndBattleEquipment::SetMode(Mode mode) {
    // `mode` is a copy, which matters because callers pass `m_modePrev` itself. From `Secondary`
    // to `Throwable`, `m_modePrev` becomes `Secondary`; going back makes it `Throwable`. One step
    // is remembered, no more.
    m_modePrev = std::exchange(m_mode, mode);
    const bool isFiring = mode == Mode::Main || mode == Mode::Secondary;
    for (const auto& button : {m_btnZoom, m_btnReload}) button->Owner().SetActive(isFiring);
    for (const auto& button : {m_btnShoot, m_btnShootDop}) {
        button->EnableWidget("IconGlow", isFiring);
        button->EnableWidget("IconFill", isFiring);
        button->EnableWidget("IconGrenade", mode == Mode::Throwable);
        button->EnableWidget("IconMelee", mode == Mode::Melee);
    }
}

void WndBattleEquipment::OnThrowableMode(const ThrowableMode& mode) {
    if (mode.isMine) SetMode(mode.isOn ? Mode::Throwable : m_modePrev);
}

IUIEntity* WndBattleEquipment::GetForSlot(int slot) const {
    IUIEntity* entity = m_currentUnit ? ui->GetSlotConsumable(slot) : nullptr;
    const Handle<IUnitBehaviour> unit = ui->CurrentBattleUnit();
    // The battle unit's own entity with the same id comes first; the one from the slot is used
    // when there is no battle unit or it has no such id.
    IUIEntity* working = entity && unit ? unit->GetWorkConsumable(entity->ID()) : nullptr;
    return working ? working : entity;
}

void WndBattleEquipment::UpdateEquipment(bool newInit, int id) {
    for (int slot = kFirstEquipmentSlot; const auto& item : m_itemsEquipment) {
        // The slot number moves on even for items that are skipped, which keeps items and slots in
        // step.
        IUIEntity* entity = GetForSlot(slot++);
        if (id == kEveryConsumable || (entity && entity->ID() == id)) item->Setup(SlotSetupOf(entity, newInit));
        // Outside the id test, so every item's touch control follows its slot on each refresh.
        EnableTouchButton(*item, entity != nullptr);
    }
}

void WndBattleEquipment::UpdateGrenades() {
    // `ShowGrenade` leaves the icon alone when there is no grenade, so both are hidden first.
    m_btnGrenade->EnableWidget("IconFill", false);
    m_btnGrenadeTactics->EnableWidget("IconFill", false);
    EnableTouchButton(*m_btnGrenade, ShowGrenade(*m_btnGrenade, EntityType::Offense));
    EnableTouchButton(*m_btnGrenadeTactics, ShowGrenade(*m_btnGrenadeTactics, EntityType::Tactics));
}

bool WndBattleEquipment::ShowGrenade(KelController& button, EntityType type) {
    const IUIEntity* grenade = m_currentUnit ? ui->GetSlotConsumable(m_mainData->GetSlotByType(type, 0)) : nullptr;
    if (grenade) ShowEntity(button.View(), "IconFill", *grenade);
    return grenade != nullptr;
}

void WndBattleEquipment::ToggleGrenade() {
    m_grenadeTactics = !m_grenadeTactics;
    // After a toggle one of the two touch controls is on and the other is off.
    m_btnTouchGrenadeOffence->SetEnabled(!m_grenadeTactics);
    m_btnTouchGrenadeTactics->SetEnabled(m_grenadeTactics);
    ShowGrenade(*m_btnGrenade, m_grenadeTactics ? EntityType::Tactics : EntityType::Offense);
    for (const auto& button : {m_btnGrenade, m_btnShoot, m_btnShootDop}) MirrorIcon(*button);
}

}  // namespace Orv
