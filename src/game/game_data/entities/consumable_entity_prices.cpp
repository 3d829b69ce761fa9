/*
 * Finds what a consumable costs for one unit or weapon, from the price lines of the server's
 * record. GetPriceInfo looks the line up through FindPriceInfo and logs a miss; GetPrice then
 * picks the sale, base or discounted price, and the two dynamic methods can derive it from the
 * unit's damage instead. GetProperID supplies the id for the prices on screen, and the weapon
 * variant overrides it.
 */
#include <algorithm>

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/helpers/math_helpers.h"
#include "game/game_data/entities/consumable_entity.h"

namespace Orv {
namespace {

constexpr int kPriceStep = 5;

}  // namespace

int ConsumableEntity::GetProperID() const {
    const IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    return unit ? unit->ID() : -1;
}

const ConsumablePriceInfo* ConsumableEntity::FindPriceInfo(int unitId) const {
    // Runs backwards so that the later of two lines naming the same unit wins. The pointer leads
    // into m_record, so it must not be kept across SetBaseConsumable.
    for (auto line = m_record.prices.rbegin(); line != m_record.prices.rend(); ++line) {
        if (std::ranges::count(line->units, unitId) > 0) return &*line;
    }
    return nullptr;
}

const ConsumablePriceInfo* ConsumableEntity::GetPriceInfo(int unitId) const {
    if (const ConsumablePriceInfo* line = FindPriceInfo(unitId)) return line;
    Log::Error("Consumable '{}' does not contain price for unit/coUnit '[{}]'! ", m_id, unitId);
    return nullptr;
}

CurrencyValue ConsumableEntity::GetPrice(int entityID, bool sell, bool baseValue) const {
    const ConsumablePriceInfo* line = GetPriceInfo(entityID);
    if (!line) return {};
    if (sell) return line->sellPrice;
    if (baseValue || m_discount <= 0) return line->price;
    // A price of 200 with a discount of 0.25 gives 200 - 50 = 150. Sale and base prices have
    // returned by now, so the discount never touches them.
    return {line->price.Type(), line->price.Amount() - (line->price * Decimal(m_discount)).Amount()};
}

CurrencyValue ConsumableEntity::GetBuyPriceDynamic(const IUnitHangar& unit) const {
    const ConsumablePriceInfo* line = GetPriceInfo(unit.ID());
    if (!line) return {};
    return line->useDamageCalculatedPrice ? PriceByDamage(*line, unit) : line->price;
}

CurrencyValue ConsumableEntity::GetSellPriceDynamic(const IUnitHangar& unit) const {
    const ConsumablePriceInfo* line = GetPriceInfo(unit.ID());
    if (!line) return {};
    if (!line->useDamageCalculatedPrice) return line->sellPrice;
    // Starts from the buy price, already rounded to a step of 5, and rounds again because the
    // multiplier can land between steps.
    return {line->sellPrice.Type(),
            MiscTools::Round(PriceByDamage(*line, unit).Amount() * Decimal(line->sellMultiplier), kPriceStep)};
}

// Only the currency is taken from the line's price; the amount comes from damage. With level
// damages of 100 and 200, a unit at 150 has progress 0.5, so multipliers 2 and 4 give 3. A damage
// factor of 0.1 makes 165, and the price is 495.
CurrencyValue ConsumableEntity::PriceByDamage(const ConsumablePriceInfo& line, const IUnitHangar& unit) const {
    const float damage = unit.UnconsumabledSettings()[Setting::Damage].Min();
    const float least = unit.Unit().GetMinLevelDamage();
    const float range = unit.Unit().GetMaxLevelDamage() - least;
    // Equal level damages would divide by zero, so they count as no progress. Damage outside the
    // range carries the multiplier past its two ends, as the interpolation is not clamped.
    const float progress = range != 0 ? (damage - least) / range : 0;
    const float multiplier = LerpUnclamped(line.minDamageMultiplier, line.maxDamageMultiplier, progress);
    const float withThis = damage + damage * m_parameters[Setting::Damage].Current();
    return {line.price.Type(), MiscTools::Round(Decimal(multiplier * withThis), kPriceStep)};
}

void ConsumableEntityForWeapon::Inject(Container& services) {
    // The base call fills the members that inherited prices and stocks rely on.
    ConsumableEntity::Inject(services);
    services.Fill(m_ui);
}

// Takes the shown weapon if this consumable has a price for it, and the current weapon otherwise.
// The check uses FindPriceInfo because a miss is expected here and should not be logged.
int ConsumableEntityForWeapon::GetProperID() const {
    using enum Orv::EntityType;
    const Orv::EntityType shown = m_ui->CurrentEntityType();
    const IUIEntity* weapon =
        shown == WeaponMain || shown == WeaponAdditional || shown == WeaponMelee ? m_ui->CurrentEntity() : nullptr;
    // The shown entity can lag behind the page: the knife stays shown when the main weapon's attachments open.
    if (!weapon || !FindPriceInfo(weapon->ID())) weapon = m_ui->CurrentWeapon();
    return weapon ? weapon->ID() : -1;
}

}  // namespace Orv
