/*
 * Fills the slots of a soldier with what it carries. FillUnitSlots asks the IUI for the unit, its
 * weapons and its gear, finds the entity for each slot and hands it to FillSlot, which sets the
 * picture. Weapons are matched by their slot type and gear by the slot id that the main data
 * gives. Describe must have bound the slots before that.
 */
#include "game/hud/selection/loadout_slots.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Orv {
namespace {

constexpr CoUnitSlotType kWeaponSlots[] = {CoUnitSlotType::Main, CoUnitSlotType::Secondary, CoUnitSlotType::Melee};
constexpr EntityType kAdditionalTypes[] = {EntityType::Tactics, EntityType::Offense, EntityType::Perk};

// Entities that are not an ICoUnit fail the cast and are passed over, and the first match wins.
// Null means that nothing is carried in that slot, and the slot is then filled as an empty one.
const ICoUnit* WeaponIn(const std::vector<IUIEntity*>& carried, CoUnitSlotType slot) {
    for (const IUIEntity* entity : carried) {
        if (const auto* weapon = dynamic_cast<const ICoUnit*>(entity); weapon && weapon->CoUnitSlotType() == slot) return weapon;
    }
    return nullptr;
}

}  // namespace

void LoadoutSlots::Describe(Fields& fields) {
    fields.Required("slotUnit", m_unit);
    fields.Required("slotWeaponMain", m_weapons[0]);
    fields.Required("slotWeaponSecondary", m_weapons[1]);
    fields.Required("slotWeaponMelee", m_weapons[2]);
    fields.Required("slotsAdditional", m_additional);
    fields.Required("slotsSupport", m_support);
}

void LoadoutSlots::FillUnitSlots(int unitId, IUI& ui, const IMainData& mainData) const {
    const auto fillNamed = [](BKController& slot, const IUIEntity* entity, EntityType type, int index) {
        slot.SetWidget("Text", entity ? entity->Name() : "");
        FillSlot(slot, entity, type, index);
    };
    const auto weapons = ui.GetUnitCoUnits(unitId);
    for (std::size_t i = 0; i < m_weapons.size(); ++i) {
        const ICoUnit* weapon = WeaponIn(weapons, kWeaponSlots[i]);
        const int index = weapon ? mainData.GetCoUnitSlotByClassID(weapon->ClassID()) : 0;
        fillNamed(*m_weapons[i], weapon, WeaponEntityType(kWeaponSlots[i]), index);
    }
    fillNamed(*m_unit, ui.GetUnit(unitId), EntityType::Unit, 0);

    const auto gear = ui.GetUnitConsumables(unitId);
    const auto fillGear = [&](BKController& slot, EntityType type, int indexInGroup) {
        const int slotId = mainData.GetSlotByType(type, indexInGroup);
        // Gear is found by its slot id and not by its position in the list, so a missing item
        // leaves its own slot empty and does not shift the others.
        const auto found = std::ranges::find(gear, slotId, &IUIEntity::SlotID);
        FillSlot(slot, found != gear.end() ? *found : nullptr, type, slotId);
    };
    // The additional slots each have a type of their own, so their index in the group is 0. The
    // support slots share one type and are told apart by i.
    for (std::size_t i = 0; i < m_additional.size(); ++i) fillGear(*m_additional[i], kAdditionalTypes[i], 0);
    for (int i = 0; i < std::ssize(m_support); ++i) fillGear(*m_support[i], EntityType::Support, i);
}

void LoadoutSlots::FillSlot(BKController& slot, const IUIEntity* entity, EntityType type, int index) {
    slot.EnableWidget("Image", entity != nullptr);
    if (!entity) return;
    slot.View().index = index;
    // A sprite that the entity brings itself wins; otherwise one is requested by type and id,
    // without waiting for it here.
    if (const SharedSprite own = entity->Sprite()) return slot.SetWidget("Image", own);
    slot.LoadEntitySpriteAsync(slot.View(), "Image", type, entity->ID());
}

}  // namespace Orv
