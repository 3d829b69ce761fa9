/*
 * Builds the timed goods from their JSON entries. The base constructor reads the fields that the
 * kinds share, with a default for each, and the derived constructors add their own amounts and
 * price. A buff without description rows and a mine without a resource throw, so neither is left
 * half built.
 */
#include "game/contracts/economy/production.h"

#include <stdexcept>

#include "game/contracts/game_data/buff_data.h"
#include "game/foundation/json/extract.h"

namespace Orv {

Production::Production(const Json& entry)
    : type(ExtractOrDefault(entry, "type", GlobalMapTypeProduct::None)),
      clientName(ExtractOrDefault(entry, "clientName", "")),
      id(ExtractOrDefault(entry, "id", 0)),
      duration(ExtractOrDefault<std::int64_t>(entry, "duration")) {}

// The entry's "currency" names the kind of ammunition, while the member `currency` comes from
// "price".
AmmunitionProduction::AmmunitionProduction(const Json& entry)
    : Production(entry),
      percent(ExtractOrDefault(entry, "amount", 0)),
      typeAmmunition(ExtractOrDefault(entry, "currency", CurrencyType::None)),
      currency(GetCost(entry["price"])) {}

ConsumableProduction::ConsumableProduction(const Json& entry)
    : Production(entry),
      percent(ExtractOrDefault(entry, "amount", 0)),
      consumId(ExtractOrDefault(entry, "consumableId", -1)),
      currency(GetCost(entry["price"])) {}

// Keeps a pointer to `buff` without owning it, so the catalogue's buff must outlive this object.
BuffProduction::BuffProduction(const Json& entry, const BuffData& buff)
    : Production(entry), buffId(buff.id), insideBuffData(&buff), timeout(ExtractOrDefault(entry, "timeout", 0)) {
    if (!entry.Contains("descriptionRows")) throw std::runtime_error("Описание Бафа не найдено");
    for (const Json& row : entry["descriptionRows"].Items()) {
        descriptions.push_back({ExtractOrDefault(row, "key", ""), ExtractOrDefault(row, "value", 0.0f)});
    }
    if (buff.Levels().empty()) return;
    // The price is the unlock cost of the first level, with zero parts skipped: 0 exp, 50 gold and
    // 1000 silver add two values.
    for (const CurrencyType part : {CurrencyType::Exp, CurrencyType::Gold, CurrencyType::Silver}) {
        if (const CurrencyValue cost = buff.Levels().front().unlockCost[part]; cost.Amount() != 0) currency.Sum(cost);
    }
}

CurrencyMineProduction::CurrencyMineProduction(const Json& entry)
    : Production(entry), innap(ExtractOrDefault(entry, "innapId", "")) {
    if (!entry.Contains("resource")) throw std::runtime_error("Цена не найдена");
    currency = CurrencyValue(entry["resource"]);
}

}  // namespace Orv
