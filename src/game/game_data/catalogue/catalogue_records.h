#pragma once

#include <stdexcept>

#include "game/contracts/game_data/consumable.h"
#include "game/contracts/game_data/unit.h"

namespace Orv {

class ILogger;
class UnitsDB;

/// Something in the server's options that cannot be read, and that start-up cannot do without.
class MalformedOptions : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Key, class Entry>
Entry& AddUnique(OrderedMap<Key, Entry>& table, Key key, Entry entry, std::string_view kind) {
    if (table.Contains(key)) throw MalformedOptions(fmt::format("The {} {} is listed twice", kind, key));
    return table.Set(key, std::move(entry));
}

/// These two leave out what is no whole number.
std::vector<int> ReadIds(const Json& list);
OrderedMap<int, int> ReadCapacities(const Json& table);

UnitUpgrades ReadUnitUpgrades(const Json& levels);
UnitModulesInfo ReadModulesInfo(const Json& record);
/// Leaves `unlocks` empty. `modules` must outlive the unit.
Unit ReadUnit(const Json& record, const UnitModulesInfo& modules);
/// Resolves its ids against the tables that the catalogue has so far.
Consumable ReadConsumable(const Json& record, UnitsDB& catalogue, const ILogger& logger);

}  // namespace Orv
