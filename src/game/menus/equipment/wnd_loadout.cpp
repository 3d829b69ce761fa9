/*
 * Builds its cells once in Init and from then on repaints them in place. UpdateSets judges which
 * sets are owned and ready, while UpdateUI fills the other cells from m_currentUnitLocal, so that
 * pointer has to be renewed before UpdateUI whenever the set changes. A cell's view index tells
 * the handlers what was pressed: the set's number for a set, the slot ID for a weapon or item. The
 * list of ready sets that UpdateSets leaves behind later decides whether a set may become the
 * favourite.
 */
#include "game/menus/equipment/wnd_loadout.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/equipment/loadout_cells.h"
#include "game/menus/equipment/storage_request.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/entity_kinds.h"

namespace Orv {
namespace {

// Stands in for a slot ID on the soldier's cell, by which OnWeaponCell tells it from the weapons.
// No weapon slot may therefore have the ID 0.
constexpr int kUnitCell = 0;
constexpr int kInputButton = 0;
constexpr int kSupportCells = 3;

/// The weapon cells, in their order on the window.
constexpr EntityType kWeaponCells[] = {EntityType::WeaponMain, EntityType::WeaponAdditional, EntityType::Unit,
                                       EntityType::WeaponMelee};
/// The other cells, in their order on the window.
constexpr EntityType kAdditionalCells[] = {EntityType::Tactics, EntityType::Offense, EntityType::Perk};
/// What a set must carry to be ready for battle.
constexpr CoUnitSlotType kArms[] = {CoUnitSlotType::Main, CoUnitSlotType::Secondary, CoUnitSlotType::Melee};

}  // namespace

void WndLoadout::Inject(Container& services) {
    BKController::Inject(services);
    m_world = &services.Get<World>();
}

void WndLoadout::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("input", m_input);
    fields.Required("setsParent", m_setsParent);
    fields.Required("weaponsParent", m_weaponsParent);
    fields.Required("supportParent", m_supportParent);
    fields.Required("additionalParent", m_additionalParent);
    fields.Required("suppliesParent", m_suppliesParent);
    fields.Required("toggleController", m_toggleController);
}

void WndLoadout::Init() {
    // Null stands for a set without a soldier, whatever CurrentUnit returns at that moment;
    // UpdateUI and the click handlers rely on this.
    m_currentUnitLocal = ui->EmptySetSelected() ? nullptr : ui->CurrentUnit();
    // The cells must exist before they are painted: UpdateSets walks those made by MakeSets, and
    // UpdateUI walks m_dict, which the four other Make methods fill.
    MakeSets();
    UpdateSets();
    MakeWeaponCells();
    MakeSupportCells();
    MakeAdditionalCells();
    MakeSupplyCells();
    UpdateUI();
}

void WndLoadout::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::SlotBought) UpdateSets();
    if (e == KelEvent::EntityBought) UpdateUI();
}

void WndLoadout::MakeSets() {
    // Slots not yet owned get a cell too; UpdateSets then marks them as for sale or locked.
    for (int i = 0; i < m_profile->MaxSlots(); ++i) {
        KelController& cell = AddChild(KelItem::LoadoutSet, m_setsParent->Owner());
        cell.View().index = i;
        cell.SetWidget("Text", i + 1);
        cell.EnableWidget("Image", false);
        if (i == ui->CurrentSet()) {
            // This click lands on the set that is already current, which OnSetPressed would ignore
            // but for m_firstClick.
            cell.View().clickAfterOpen = true;
            if (i == ui->FavoriteSet()) m_toggleController->View().isSelectedOnStart = true;
        }
        if (i == ui->FavoriteSet()) cell.View().PlayAnimation(KelAnimationEvent::Custom3);
        m_itemsSets.emplace_back(cell);
    }
}

// A set's index leads to a unit ID in installedUnitsOrder, and that ID to an owned unit, whose
// arms are then checked. With the order {7, 9}, set 1 is judged by unit 9 and set 2 is incomplete,
// as it has no entry. A unit that is not among the owned ones makes its set incomplete as well.
bool WndLoadout::IsComplete(int set) {
    const std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    if (set >= std::ssize(order)) return false;
    const std::vector<IUIUnit*> owned = ui->OwnedUnits();
    const auto unit = std::ranges::find(owned, order[set], &IUIUnit::ID);
    if (unit == owned.end()) return false;
    return std::ranges::all_of(kArms,
                               [&](CoUnitSlotType arm) { return (*unit)->InstalledCoUnits().GetBySlotType(arm) != nullptr; });
}

void WndLoadout::UpdateSets() {
    m_readySlots.clear();
    const int owned = m_profile->HangarSlots();
    for (int i = 0; i < std::ssize(m_itemsSets); ++i) {
        // Sets that are not owned count as ready, so that they carry no warning. With 3 owned
        // slots, sets 0 to 2 are judged by IsComplete and sets 3 and up pass.
        const bool ready = i >= owned || IsComplete(i);
        if (ready) m_readySlots.push_back(i);
        KelController& cell = *m_itemsSets[i];
        cell.Setup(PackEvent(ItemLoadoutSetSetup{.isReady = ready}));
        KelView& view = cell.View();
        if (i < owned) {
            view.EnableWidget("Icon", false);
            view.PlayAnimation(KelAnimationEvent::Actuate);
            view.isSelectable = true;
        } else {
            view.EnableWidget("Icon", true);
            // Slots are bought in order, so the first one not owned, whose index equals the owned
            // count, looks different from those after it. OnSetPressed draws the same line.
            view.PlayAnimation(i == owned ? KelAnimationEvent::Cease : KelAnimationEvent::Custom1);
            view.isSelectable = false;
        }
    }
}

KelController& WndLoadout::AddCell(KelItem item, EntityType type, int slotId, const Handle<RectTransform>& parent) {
    KelController& cell = AddChild(item, parent->Owner());
    cell.View().index = slotId;
    // At most one of these casts succeeds, since both classes are final. The type has to be known
    // before UpdateUI sets the cell up, because the cell loads its entity's sprite by it.
    if (auto* weapon = dynamic_cast<ItemLoadoutWeapon*>(&cell)) weapon->SetType(type);
    if (auto* equipment = dynamic_cast<ItemEquipment*>(&cell)) equipment->SetType(type);
    // Grouping by type lets UpdateUI tell from the key alone where a cell's entity comes from.
    m_dict[type].emplace_back(cell);
    return cell;
}

void WndLoadout::MakeWeaponCells() {
    for (const EntityType type : kWeaponCells) {
        // The soldier is not in a weapon slot, so his cell gets the fixed index instead of a
        // lookup.
        const int slot = type == EntityType::Unit ? kUnitCell : m_mainData->GetCoUnitSlotByEntityType(type);
        AddCell(KelItem::LoadoutWeapon, type, slot, m_weaponsParent).SetWidget("TextType", "UI_SlotType_" + EnumName(type));
    }
}

void WndLoadout::MakeSupportCells() {
    for (int n = 0; n < kSupportCells; ++n) {
        // The second argument picks the slot among those of one type, here 0, 1 and 2.
        AddCell(KelItem::Equipment, EntityType::Support, m_mainData->GetSlotByType(EntityType::Support, n), m_supportParent);
    }
}

void WndLoadout::MakeAdditionalCells() {
    for (const EntityType type : kAdditionalCells) {
        // Each of these types has a single cell, for the first slot of its type.
        AddCell(KelItem::Equipment, type, m_mainData->GetSlotByType(type, 0), m_additionalParent);
    }
}

void WndLoadout::MakeSupplyCells() {
    for (int n = 0; n < m_mainData->GetSlotsCount(EntityType::Provision); ++n) {
        AddCell(KelItem::Equipment, EntityType::Provision, m_mainData->GetSlotByType(EntityType::Provision, n), m_suppliesParent);
    }
}

void WndLoadout::UpdateUI() {
    for (const auto& [type, cells] : m_dict) {
        for (const auto& cell : cells) {
            if (!cell) continue;
            if (type == EntityType::Unit) {
                cell->Setup(PackEvent(LoadoutCellSetup{.entity = m_currentUnitLocal}));
            } else if (IsWeapon(type)) {
                // Whatever is neither main nor additional is taken as melee. That holds while
                // kWeaponCells has just these three weapon types; a fourth would need its own
                // case.
                const CoUnitSlotType slot = type == EntityType::WeaponMain         ? CoUnitSlotType::Main
                                            : type == EntityType::WeaponAdditional ? CoUnitSlotType::Secondary
                                                                                   : CoUnitSlotType::Melee;
                ICoUnit* weapon = m_currentUnitLocal ? m_currentUnitLocal->InstalledCoUnits().GetBySlotType(slot) : nullptr;
                cell->Setup(PackEvent(LoadoutCellSetup{.entity = weapon}));
            } else {
                const std::vector<IUIEntity*> carried =
                    ui->EmptySetSelected() ? std::vector<IUIEntity*>() : ui->UnitConsumables();
                // A cell finds its item by slot ID, which AddCell stored as the view index. A slot
                // without an item gets null and is painted empty; if two items shared a slot, the
                // first would be shown.
                const auto match = std::ranges::find(carried, cell->View().index, &IUIEntity::SlotID);
                cell->Setup(PackEvent(LoadoutCellSetup{.entity = match != carried.end() ? *match : nullptr}));
            }
        }
    }
}

void WndLoadout::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::LoadoutSet) OnSetPressed(e.Index());
}

void WndLoadout::OnSetPressed(int set) {
    const int owned = m_profile->HangarSlots();
    // Pressing the current set again changes nothing, except for the first press, which still has
    // to bring the favourite toggle up to date. The set at the owned count is exempt, as pressing
    // it always asks to buy the slot.
    if (set == ui->CurrentSet() && set != owned && !m_firstClick) return;
    m_firstClick = false;
    KelView& cell = m_itemsSets.at(set)->View();
    // With 3 owned slots, set 5 only plays an animation, set 3 asks to buy, and sets 0 to 2 go on
    // to the switch below.
    if (set > owned) return cell.PlayAnimation(KelAnimationEvent::Custom2);
    if (set == owned) {
        cell.PlayAnimation(KelAnimationEvent::Custom5);
        return m_pages->Event(KelEvent::BuySlot);
    }
    const std::vector<int>& order = m_mainData->State().installedUnitsOrder;
    // A set with an entry is switched to through its unit's ID. An owned set beyond the list has
    // no unit to name, so the set itself is made current.
    if (set < std::ssize(order)) {
        m_pages->Event(KelEvent::UnitHangarSelected, {order[set]});
    } else {
        ui->SetCurrentSet(set);
    }
    // Read after the switch above, since both calls depend on which set is now current.
    m_currentUnitLocal = ui->EmptySetSelected() ? nullptr : ui->CurrentUnit();
    UpdateFavoriteToggle(set);
    UpdateUI();
}

void WndLoadout::UpdateFavoriteToggle(int set) {
    KelView& toggle = m_toggleController->View();
    // The favourite's toggle is selected and disabled, so the mark can be moved to another set but
    // not simply taken off.
    if (ui->CurrentSet() == ui->FavoriteSet()) {
        toggle.Select();
        toggle.Disable();
        return;
    }
    toggle.Deselect();
    // An empty set is refused, and so is one that UpdateSets did not find ready.
    const bool canBeFavorite = !ui->EmptySetSelected() && std::ranges::count(m_readySlots, set) > 0;
    toggle.EnableIf(canBeFavorite);
}

void WndLoadout::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    // Deselecting is ignored because UpdateFavoriteToggle does it itself when another set is
    // shown, which must not alter the favourite.
    if (e.Item() != KelItem::Toggle || !selected) return;
    // Taken before SetFavoriteSet replaces it, so that the old cell can drop its mark. The range
    // test covers a favourite that has no cell, such as a negative index.
    const int previous = ui->FavoriteSet();
    if (previous >= 0 && previous < std::ssize(m_itemsSets))
        m_itemsSets[previous]->View().PlayAnimation(KelAnimationEvent::Custom4);
    ui->SetFavoriteSet(ui->CurrentSet());
    const int favorite = ui->FavoriteSet();
    if (favorite >= 0 && favorite < std::ssize(m_itemsSets))
        m_itemsSets[favorite]->View().PlayAnimation(KelAnimationEvent::Custom3);
    m_toggleController->View().Disable();
}

void WndLoadout::OnChildClick(const KelViewEventArgs& e) {
    switch (e.Item()) {
    case KelItem::Equipment: return OnEquipmentCell(e.Index());
    case KelItem::LoadoutWeapon: return OnWeaponCell(e.Index());
    case KelItem::Button:
        if (e.Index() != kInputButton || !m_input) return;
        m_input->SetIsInteractable(true);
        m_world->Get<CanvasSystem>().Focus().Set(&*m_input);
        return;
    default: return;
    }
}

void WndLoadout::OnEquipmentCell(int slotId) {
    // A set without a soldier first asks for one, on whichever faction the storage shows.
    if (ui->EmptySetSelected() || !m_currentUnitLocal) {
        ui->SetCurrentEntityType(EntityType::Unit);
        return m_pages->Layout(BKPage::Storage);
    }
    m_pages->Event(KelEvent::EquipmentSlotSelected, {slotId});
    m_pages->Layout(BKPage::Storage);
}

void WndLoadout::OnWeaponCell(int slotId) {
    // Without a soldier there is no weapon slot to fill, so every cell of this row then leads to
    // the choice of a soldier.
    if (slotId == kUnitCell || ui->EmptySetSelected() || !m_currentUnitLocal) return OpenStorageOnUnits();
    OpenStorageOnWeaponSlot(*ui, *m_pages, *m_mainData, m_mainData->GetSlotTypeBySlotId(slotId));
}

// Filters are set before the page is laid out. Those for which there is no main weapon or no unit
// to go by keep their earlier values.
void WndLoadout::OpenStorageOnUnits() {
    if (const ICoUnit* main = ui->GetCurrentMainCoUnit(); main && !ui->EmptySetSelected()) {
        ui->Filters().mainWeapon = TabOfWeaponType(main->Type());
    }
    ui->SetCurrentEntityType(EntityType::Unit);
    if (const IUIUnit* unit = ui->CurrentUnit()) ui->Filters().faction = unit->Bloc();
    m_pages->Layout(BKPage::Storage);
}

}  // namespace Orv
