#include "game/hangar/page/wnd_panel_bot.h"

#include <functional>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/profile/consumable_order.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/menus/entity_info/panel_parameters.h"
#include "game/menus/items/item_bottom.h"
#include "game/profile/vehicle_module.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/tools/entity_kinds.h"

namespace Orv {
namespace {

constexpr float kScrollSeconds = 0.3f;
constexpr int kPreviewChild = 2;
constexpr int kFirstItemTutorial = 4;
constexpr float kPopupLift = 300;
constexpr Vec2 kPopupSize{450, 420};  ///< Canvas units.
constexpr int kScrollLead = 500;      ///< Reference units left of the view in which cards stay active.
constexpr int kExtraVisible = 3;
constexpr int kModuleColumns = 5;

/// The bottom panel's buttons, by their index in its layout.
namespace BottomButton {
enum Index { kPrevious = 0, kNext = 1 };
}  // namespace BottomButton

// Two looks that belong side by side in the list.
constexpr int kPairedLook = 216;
constexpr int kPairedLookPartner = 206;

DonationType DiscountTypeOf(EntityType kind) {
    if (kind == EntityType::Unit) return DonationType::Units;
    return IsWeapon(kind) ? DonationType::Weapon : DonationType::Equipment;
}

int IndexOfID(const std::vector<IUIItem*>& items, int id) {
    const auto match = std::ranges::find(items, id, &IUIItem::ID);
    return match != items.end() ? static_cast<int>(match - items.begin()) : BKController::kNone;
}

}  // namespace

float CarouselPosition(int target, int count, int spacing, int width, int screen, float pivot) {
    const int fit = screen / (spacing + width);
    const int wholeHalf = fit / 2;
    const auto half = static_cast<float>(wholeHalf);
    if (2 * half >= static_cast<float>(count)) return 0;
    if (static_cast<float>(count) - half <= static_cast<float>(target)) return 1;
    if (static_cast<float>(target) <= half) return 0;
    const float edge = static_cast<float>(screen) / static_cast<float>(spacing + width) * 0.5f;
    const float t = static_cast<float>(target);
    const float position = ((t - static_cast<float>(count) * 0.5f) * static_cast<float>(spacing) / static_cast<float>(width) +
                            (0.5f - pivot) + t - edge) /
                           (static_cast<float>(count) - 2 * edge);
    return Clamp01(position);
}

void WndPanelBot::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("spacing", m_spacing);
    fields.Optional("itemSize", m_itemSize);
    fields.Required("scrollRectCont", m_scrollRectCont);
    fields.Required("scrollRect", m_scrollRect);
    fields.Required("itemsParent", m_itemsParent);
    fields.Optional("notificator", m_notificator);
    fields.Optional("popup", m_popup);
    fields.Optional("scrollBar", m_scrollBar);
    fields.Required("entitySlotparent", m_entitySlotparent);
    fields.Optional("btnToggle", m_btnToggle);
}

void WndPanelBot::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_bank);
}

void WndPanelBot::Setup(const KelParams& param) {
    BKController::Setup(param);
    m_autoClickId = param.Contains<int>() ? param.Int() : kNone;
}

void WndPanelBot::Init() {
    EnableUpdate();
    m_currentWidth = KelGUI::ResolutionParameters().ActiveWidth();
    m_scrollRect->valueChanged.Subscribe(*this, [this](Vec2) { OnScroll(); });
    m_itemsParent->SetAnchoredPosition({0, 0});
    m_scrollRectCont->View().Open();
    if (m_scrollBar && !m_input->ForceGamepad()) m_scrollBar->GetWidget("JoyFrame")->SetScale({0, 0});
    if (m_popup) m_popup->GetWidget("Background")->SetSize(kPopupSize);
    UpdateItems();
    UpdateSlots();
    SelectCurrentSlot();
    AutopickItem();
}

void WndPanelBot::OnViewClose() {
    EnableEvents(false);
}

void WndPanelBot::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (m_popup && m_popup->View().IsOpened()) m_popup->View().Close();
    switch (e) {
    case KelEvent::WindowClosed:
    case KelEvent::WindowOpened:
        if (param.Get<KelWindow>() != KelWindow::Ammunition) return;
        m_weaponOwnedFilter = e == KelEvent::WindowOpened;
        UpdateItems();
        if (m_btnToggle) m_weaponOwnedFilter ? m_btnToggle->View().Close() : m_btnToggle->View().Open();
        return;
    case KelEvent::EntityBought:
    case KelEvent::ConsumableDeath: RefreshEntities(param); return UpdateSlots();
    case KelEvent::UnitBought:
    case KelEvent::UnitEquipped: return UpdateItems();
    case KelEvent::ModuleUpgraded:
        for (const auto& item : m_items) dynamic_cast<ItemBottom&>(*item).UpdateUI();
        return;
    case KelEvent::TabClicked: return OnTabClicked();
    case KelEvent::UpgradesMode:
        UpdateItems();
        if (param.Get<bool>() && !m_items.empty()) return m_items.front()->View().Click();
        return AutopickItem();
    default: return;
    }
}

void WndPanelBot::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1) return;
    m_moduleUpgradeTime -= 1;
    if (m_notifInProgress) RefreshNotificator();
}

void WndPanelBot::RefreshNotificator() {
    if (!m_notificator) return;
    const float done = Clamp01(1 - m_moduleUpgradeTime.Percent());
    m_notificator->SetWidget("Image", done);
    m_notificator->SetWidget("Percent", std::to_string(RoundToInt(done * 100)) + "%");
    if (m_moduleUpgradeTime.Minimum()) {
        m_notificator->SetWidget("Value", "!");
        m_notificator->SetWidget("Percent", "");
    }
}

void WndPanelBot::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (e.Index() == kPreviewChild) KelGUI::Event(KelEvent::Preview, {selected});
}

void WndPanelBot::OnChildClick(const KelViewEventArgs& e) {
    switch (e.Item()) {
    case KelItem::ItemEntitySlot:
        KelGUI::Event(KelEvent::EquipmentSlotSelected, {e.Index()});
        m_defaultItemIndex = SlotConsumableIndex();
        return AutopickItem();
    case KelItem::Button: {
        if (!m_currentItem) return;
        // The arrows pick their neighbour as a click on it would: the item window, the model and the carousel follow.
        const int at = m_currentItem->View().index;
        if (e.Index() == BottomButton::kNext && at + 1 < std::ssize(m_items)) m_items[at + 1]->View().Click();
        if (e.Index() == BottomButton::kPrevious && at > 0) m_items[at - 1]->View().Click();
        return;
    }
    case KelItem::Bottom: {
        const int i = e.Index();
        if (i < 0 || i >= std::ssize(m_content)) return;
        IUIItem* thing = m_content[i];
        if (Kind() == EntityType::Decal) KelGUI::Event(KelEvent::DecalSelected, {thing->ID()});
        if (Kind() == EntityType::Camouflage) KelGUI::Event(KelEvent::CamouflageSelected, {thing->ID()});
        if (Kind() == EntityType::Unit) m_items[i]->View().clickAfterOpen = false;
        KelGUI::Event(KelEvent::BottomItemClicked, {i, *thing});
        m_currentItem = dynamic_cast<BKController*>(m_items[i].Get());
        ScrollTo(i, false);
        return AutopickSlot(false);
    }
    default: return;
    }
}

std::vector<IUIItem*> WndPanelBot::ThingsOfKind(int& current) {
    current = kNone;
    m_defaultItemIndex = kNone;
    const EntityType kind = Kind();
    switch (kind) {
    case EntityType::WeaponModule: return WeaponModules(current);
    case EntityType::UnitModule: return UnitModules();
    case EntityType::Unit: return Units(current);
    case EntityType::WeaponMain:
    case EntityType::WeaponAdditional:
    case EntityType::WeaponMelee: return Weapons(kind, current);
    default: return Carried(kind);
    }
}

std::vector<IUIItem*> WndPanelBot::WeaponModules(int& current) {
    std::vector<IUIItem*> things;
    const IUIUnit* unit = ui->CurrentUnit();
    const IUIEntity* weapon = ui->CurrentWeapon();
    for (IUIEntity* entity : ui->Consumables()) {
        if (entity->IsHidden() || entity->IsComingSoon() || entity->EntityType() != EntityType::WeaponModule) continue;
        if (ConvertIDToWeaponModuleType(entity->ID()) != ui->Filters().weaponModule) continue;
        const IConsumableEntity* record = m_mainData->GetConsumableByID(entity->ID());
        if (!record || !weapon || std::ranges::count(record->CoUnits(), weapon->ID(), &ICoUnit::ID) == 0) continue;
        if (AssetManager::FindLocationByIdInGroup<WeaponModulesConfig>(AddressableLabel::WeaponModulesConfig, entity->ID()))
            things.push_back(entity);
    }
    for (int i = 0; i < std::ssize(things) && unit && weapon; ++i) {
        const Preset* preset = m_profile->Presets().GetCurrentPreset(unit->ID(), weapon->ID(), things[i]->ID());
        if (!preset || !preset->IsCurrent()) continue;
        m_defaultItemIndex = i;
        current = things[i]->ID();
        Log::Info("Current {} {}", i, current);
    }
    return things;
}

std::vector<IUIItem*> WndPanelBot::UnitModules() {
    std::vector<IUIItem*> things;
    for (const auto& module : ui->UnitModules()) things.push_back(module.get());
    m_defaultItemIndex = 0;
    return things;
}

std::vector<IUIItem*> WndPanelBot::Units(int& current) {
    const IUIUnit* unit = ui->CurrentUnit();
    std::vector<IUIUnit*> units;
    for (IUIUnit* candidate : ui->AllUnits()) {
        if (!candidate->IsHidden() && candidate->Bloc() == ui->Filters().faction) units.push_back(candidate);
    }
    std::ranges::stable_sort(units, {}, &IUIUnit::ID);
    std::vector<IUIItem*> things(units.begin(), units.end());
    if (ui->CurrentSet() < std::ssize(m_mainData->State().installedUnitsOrder) && unit) {
        current = unit->ID();
        m_defaultItemIndex = IndexOfID(things, m_autoClickId != kNone ? m_autoClickId : unit->ID());
    } else {
        m_defaultItemIndex = SoldierForEmptySet(units);
    }
    return things;
}

int WndPanelBot::SoldierForEmptySet(const std::vector<IUIUnit*>& units) const {
    // The list starts at a soldier who can fill the set: one owned but in no set, else one to buy, else the next to research.
    const std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    const auto isSpare = [&order](const IUIUnit* unit) {
        return unit->Status() == Status::Bought && std::ranges::count(order, unit->ID()) == 0;
    };
    const auto hasStatus = [](Status status) { return [status](const IUIUnit* unit) { return unit->Status() == status; }; };
    const std::function<bool(const IUIUnit*)> choices[] = {isSpare, hasStatus(Status::Examined), hasStatus(Status::Unlocked)};
    for (const auto& fits : choices) {
        const auto first = std::ranges::find_if(units, fits);
        if (first != units.end()) return static_cast<int>(first - units.begin());
    }
    return kNone;
}

std::vector<IUIItem*> WndPanelBot::Weapons(EntityType kind, int& current) {
    std::vector<IUIItem*> things;
    const IUIUnit* unit = ui->CurrentUnit();
    const CoUnitType wanted = kind == EntityType::WeaponMelee        ? CoUnitType::Knife
                              : kind == EntityType::WeaponAdditional ? CoUnitType::Pistol
                                                                     : WeaponTypeOfTab(ui->Filters().mainWeapon);
    for (IUIEntity* entity : ui->Weapons()) {
        const auto* weapon = dynamic_cast<const ICoUnit*>(entity);
        if (!weapon || !unit || weapon->Type() != wanted) continue;
        if (m_weaponOwnedFilter && (weapon->Status() == Status::Unlocked || weapon->Status() == Status::Examined)) continue;
        if (weapon->IsHidden() || std::ranges::count(weapon->AvailableUnits(), unit->ID()) == 0) continue;
        things.push_back(entity);
    }
    if (const IUIEntity* weapon = ui->GetCurrentCoUnit(kind)) {
        m_defaultItemIndex = IndexOfID(things, weapon->ID());
        current = weapon->ID();
    } else {
        Log::Info("No installed coUnit on unit {}, picking first item", unit ? unit->ID() : kNone);
    }
    return things;
}

std::vector<IUIItem*> WndPanelBot::Carried(EntityType kind) {
    IUIUnit* unit = ui->CurrentUnit();
    std::vector<IUIEntity*> carried;
    for (IUIEntity* entity : ui->Consumables()) {
        const auto* item = dynamic_cast<const IConsumable*>(entity);
        if (entity->EntityType() != kind || !item) continue;
        if (item->Units().empty() || (unit && std::ranges::count(item->Units(), unit->ID(), &Unit::id) > 0))
            carried.push_back(entity);
    }
    auto* hangarUnit = dynamic_cast<IUnitHangar*>(unit);
    if ((kind == EntityType::Decal || kind == EntityType::Camouflage) && hangarUnit) ExtensionMethods::Sort(carried, *hangarUnit);
    std::vector<IUIItem*> things(carried.begin(), carried.end());
    const int paired = IndexOfID(things, kPairedLook);
    const int partner = IndexOfID(things, kPairedLookPartner);
    if (paired != kNone && partner != kNone) {
        IUIItem* moved = things[paired];
        things.erase(things.begin() + paired);
        things.insert(things.begin() + partner, moved);
    }
    m_content = things;
    m_defaultItemIndex = SlotConsumableIndex();
    return things;
}

void WndPanelBot::UpdateItems() {
    int current = kNone;
    m_content = ThingsOfKind(current);
    const EntityType kind = Kind();
    // Nothing to pick leaves no parameters to list, and the panel of them steps aside.
    if (m_content.empty()) {
        const std::vector<UIParameter> none;
        if (auto* parameters = Owner().GetComponentInChildren<PanelParameters>()) parameters->UpdateUI(&none);
    }
    std::vector<PurchasableItem*> discounts;
    for (const auto& item : m_bank->Items()) {
        if (item->type == DiscountTypeOf(kind) && item->isActive) discounts.push_back(item.get());
    }
    const float barWidth = Rect().Width();
    for (int i = 0; i < std::ssize(m_content); ++i) {
        IUIItem& thing = *m_content[i];
        const auto discount = std::ranges::find(discounts, thing.ID(), &PurchasableItem::unitID);
        KelParams param{thing, kind, thing.ID() == current};
        if (discount != discounts.end()) param = param.Add(static_cast<IUIBankItem&>(**discount));
        if (i == std::ssize(m_items)) {
            auto& item = dynamic_cast<BKController&>(m_scrollRectCont->AddChild(KelItem::Bottom, m_itemsParent->Owner()));
            item.View().index = i;
            if (i == 0) item.tutorialID = kFirstItemTutorial;
            item.OnJoySelect.Subscribe(*this, [this](BKController& focused) { OnItemSelect(focused); });
            m_items.emplace_back(item);
        }
        m_items[i]->Set(param);
        const float width =
            kind == EntityType::UnitModule
                ? (barWidth - static_cast<float>(kModuleColumns + 1) * static_cast<float>(m_spacing)) / kModuleColumns
                : static_cast<float>(m_itemSize);
        RectTransform& rect = m_items[i]->Rect();
        rect.SetSizeDelta({width, rect.SizeDelta().y});
        rect.SetAnchoredPosition(
            {(width + static_cast<float>(m_spacing)) * static_cast<float>(i) + static_cast<float>(m_spacing), 0});
        if (kind == EntityType::UnitModule) m_items[i]->Owner().SetActive(true);
    }
    while (m_items.size() > m_content.size()) {
        if (m_items.back()) m_items.back()->View().Kill();
        m_items.pop_back();
    }
    if (kind != m_lastUpdatedType) m_scrollRect->SetHorizontalNormalizedPosition(0);
    m_lastUpdatedType = kind;
    // The row is as wide as its cards, whatever the template's anchors: a row stretched to the view grows by the view's width,
    // and the carousel then scrolls past its last card and puts the middle ones off centre.
    const auto n = static_cast<float>(m_items.size());
    m_itemsParent->SetSize(Engine::kHorizontal, static_cast<float>(m_spacing) * (n + 1) + n * static_cast<float>(m_itemSize));
    m_itemsParent->SetSizeDelta({m_itemsParent->SizeDelta().x, 0});
    OnScroll();
}

void WndPanelBot::RefreshEntities(const KelParams& param) {
    std::vector<IUIEntity*> affected;
    for (IUIEntity* entity : param.GetList<IUIEntity>()) {
        if (entity) affected.push_back(entity);
    }
    if (affected.empty()) return;
    for (int i = 0; i < std::ssize(m_content) && i < std::ssize(m_items); ++i) {
        const auto match = std::ranges::find(affected, m_content[i]->ID(), &IUIEntity::ID);
        auto& card = dynamic_cast<ItemBottom&>(*m_items[i]);
        match != affected.end() ? card.Set({**match, Kind()}) : card.UpdateUI();
    }
}

void WndPanelBot::OnTabClicked() {
    if (m_lastUpdatedType == EntityType::Unit) {
        if (ui->Filters().faction == m_lastUpdatedUnitType) return;
        m_lastUpdatedUnitType = ui->Filters().faction;
    } else if (m_lastUpdatedType == EntityType::WeaponMain && Kind() == EntityType::WeaponMain) {
        if (ui->Filters().mainWeapon == m_lastUpdatedMainWeaponType) return;
        m_lastUpdatedMainWeaponType = ui->Filters().mainWeapon;
    } else if (Kind() == m_lastUpdatedType) {
        return;
    }
    UpdateItems();
    UpdateSlots();
    AutopickSlot(true);
    AutopickItem();
}

void WndPanelBot::UpdateSlots() {
    const EntityType kind = Kind();
    const bool hasSlots = IsSlotted(kind) || IsCountable(kind);
    const int count = hasSlots ? m_mainData->GetSlotsCount(kind) : 0;
    for (int j = 0; j < count; ++j) {
        if (j == std::ssize(m_itemsSlots)) {
            m_itemsSlots.emplace_back(m_entitySlotparent->AddChild(KelItem::ItemEntitySlot, m_entitySlotparent->Owner()));
        }
        auto& slot = dynamic_cast<BKController&>(*m_itemsSlots[j]);
        slot.Owner().SetActive(true);
        slot.View().Enable();
        slot.View().index = m_mainData->GetSlotByType(kind, j);
        if (IUIEntity* installed = ui->GetSlotConsumable(slot.View().index)) {
            if (SharedSprite sprite = installed->Sprite()) {
                slot.SetWidget("Image", sprite);
            } else {
                slot.LoadEntitySpriteAsync(slot.View(), "Image", installed->EntityType(), installed->ID());
            }
        } else {
            slot.EntitySpriteReset();
            slot.SetWidget("Image", BKGUETools::EmptySprite());
        }
    }
    for (int j = count; j < std::ssize(m_itemsSlots); ++j) m_itemsSlots[j]->Owner().SetActive(false);
}

void WndPanelBot::SelectCurrentSlot() {
    if (m_itemsSlots.empty() || ui->CurrentSlotID() == kNone) return;
    const int index = m_mainData->GetSlotIndexInGroup(ui->CurrentSlotID());
    Log::Info("Selecting current slot {}", index);
    if (index >= 0 && index < std::ssize(m_itemsSlots) && m_itemsSlots[index]->Owner().IsActive())
        m_itemsSlots[index]->View().Select();
}

void WndPanelBot::AutopickSlot(bool tabChange) {
    const auto active = std::ranges::count_if(m_itemsSlots, [](const auto& slot) { return slot->Owner().IsActive(); });
    if (active == 0) return;
    const EntityType kind = Kind();
    if (tabChange) {
        Log::Info("Slot #0 selection event on tab change");
        return KelGUI::Event(KelEvent::EquipmentSlotSelected, {m_mainData->GetSlotIDByIndexInGroup(kind, 0)});
    }
    int index = 0;
    const IUIEntity* shown = ui->CurrentEntity();
    const IUIEntity* carried = shown ? ui->GetUnitConsumable(shown->ID()) : nullptr;
    if (carried) {
        index = m_mainData->GetSlotIndexInGroup(carried->SlotID());
    } else if (ui->GetSlotConsumable(ui->CurrentSlotID())) {
        index = 0;
        for (int j = 0; j < active; ++j) {
            if (!ui->GetSlotConsumable(m_mainData->GetSlotByType(kind, j))) {
                index = j;
                break;
            }
        }
    } else {
        index = m_mainData->GetSlotIndexInGroup(ui->CurrentSlotID());
    }
    if (index < 0 || index >= active) return;
    KelView& slot = m_itemsSlots[index]->View();
    if (slot.IsSelected()) return;
    slot.Select();
    KelGUI::Event(KelEvent::EquipmentSlotSelected, {slot.index});
}

int WndPanelBot::GetFirstUnlockedConsumable() const {
    // What the soldier carries already is bought for him, whatever its entry in the catalogue says; an empty slot starts at
    // something that he could put in it.
    const IUIUnit* unit = ui->CurrentUnit();
    const auto first = std::ranges::find_if(m_content, [unit](const IUIItem* thing) {
        return (unit ? unit->GetConsumableStatus(thing->ID()) : thing->Status()) != Status::Bought;
    });
    return first != m_content.end() ? (*first)->ID() : 0;
}

int WndPanelBot::SlotConsumableIndex() const {
    const int id = ui->CurrentSlotConsumableID() == kNone ? GetFirstUnlockedConsumable() : ui->CurrentSlotConsumableID();
    return IndexOfID(m_content, id);
}

void WndPanelBot::AutopickItem() {
    if (m_defaultItemIndex == kNone) m_defaultItemIndex = 0;
    if (m_defaultItemIndex >= std::ssize(m_items)) return;
    ScrollTo(m_defaultItemIndex, true);
    KelView& item = m_items[m_defaultItemIndex]->View();
    if (item.IsOpened() && item.Owner().IsActive()) {
        item.Click();
    } else {
        item.clickAfterOpen = true;
    }
}

void WndPanelBot::ScrollTo(int target, bool instant) {
    const float pivot = m_items.empty() ? 0.5f : m_items.front()->Rect().Pivot().x;
    const float position =
        CarouselPosition(target, static_cast<int>(m_items.size()), m_spacing, m_itemSize, m_currentWidth, pivot);
    if (instant) {
        m_scrollRect->SetHorizontalNormalizedPosition(position);
        return OnScroll();
    }
    const int tween = AddTween(TweenService().DOHorizontalNormalizedPos(*m_scrollRect, position, kScrollSeconds));
    TweenService().OnComplete(tween, [this] { CheckPopup(); });
}

void WndPanelBot::OnScroll() {
    const int step = m_itemSize + m_spacing;
    m_leftVisibleItem = std::max(0, ToInt(-(m_itemsParent->AnchoredPosition().x + kScrollLead) / static_cast<float>(step)));
    m_rightVisibleItem = m_leftVisibleItem + KelGUI::ResolutionParameters().ActiveWidth() / step + kExtraVisible;
    for (int i = 0; i < std::ssize(m_items); ++i) EnableItem(i, m_leftVisibleItem <= i && i <= m_rightVisibleItem);
}

void WndPanelBot::EnableItem(int index, bool enable) {
    auto& item = dynamic_cast<BKController&>(*m_items[index]);
    item.Owner().SetActive(enable);
    if (Engine::Selectable* selectable = item.Selectable()) selectable->SetIsInteractable(enable);
}

void WndPanelBot::CheckPopup() {
    if (m_popup && m_showPopupAt >= 0 && m_showPopupAt < std::ssize(m_items)) {
        const Vec3 at = m_items[m_showPopupAt]->Owner().Position();
        m_popup->Owner().SetPosition({at.x, at.y + kPopupLift, at.z});
        m_popup->View().Open();
    }
    m_showPopupAt = kNone;
}

void WndPanelBot::OnItemSelect(BKController& item) {
    m_currentItem = item;
    ScrollTo(item.View().index, false);
}

}  // namespace Orv
