#pragma once

#include <string_view>

#include "backend/server/call.h"

/// Look-ups in the authored content. Those that give one entry refuse the request when there is none.
namespace Backend {

/// Where a player stands with a unit or a weapon. The numbers are the profile's "status".
enum class Ownership { Locked = 0, Unlocked = 1, Examined = 2, Bought = 3 };

/// The kinds of slot that the rules tell apart. The numbers are the catalogue's "slotType".
enum class SlotType { Ammunition = 1, Decal = 6, Camouflage = 7, WeaponModule = 9 };

/// "timestamp" fields and module ready times count from 1971: Unix time less this.
inline constexpr std::int64_t kProtocolEpoch = 31'536'000;
inline constexpr std::int64_t kSecondsPerDay = 86'400;

/// The first item of a list whose member `key` equals `value`, or null.
const Json* FindBy(const Json& list, std::string_view key, const Json& value);
Json* FindBy(Json& list, std::string_view key, const Json& value);
bool ListHolds(const Json& list, const Json& item);

const Json& Option(const Call& call, std::string_view section);
const Json& CatalogueUnit(const Call& call, int id);
const Json& CatalogueWeapon(const Call& call, int id);
const Json& CatalogueConsumable(const Call& call, int id);
/// The offer on that id in one list of "DiscountOfferItems", while it lasts; else null.
const Json& RunningOffer(const Call& call, std::string_view list, const Json& id);

}  // namespace Backend
