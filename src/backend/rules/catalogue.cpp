/*
 * Finds entries in the authored content by id. FindBy reports absence as null, the Catalogue
 * functions pass that through Found to refuse the request, and RunningOffer gives a null value
 * instead.
 */
#include "backend/rules/catalogue.h"

#include <algorithm>
#include <utility>

#include "backend/rules/sales.h"

namespace Backend {
namespace {

const Json& Found(const Json* entry, Error otherwise) {
    Require(entry != nullptr, otherwise);
    return *entry;
}

}  // namespace

// With duplicates the first match wins. The pointer leads into the list itself and lasts no longer
// than that element.
const Json* FindBy(const Json& list, std::string_view key, const Json& value) {
    const auto found = std::ranges::find_if(list.Items(), [&](const Json& item) { return item[key] == value; });
    return found != list.Items().end() ? &*found : nullptr;
}

Json* FindBy(Json& list, std::string_view key, const Json& value) {
    // Casting const away is sound because the list came in as non-const.
    return const_cast<Json*>(FindBy(std::as_const(list), key, value));
}

bool ListHolds(const Json& list, const Json& item) {
    return std::ranges::count(list.Items(), item) > 0;
}

const Json& Option(const Call& call, std::string_view section) {
    return call.Content("options")[section];
}

const Json& CatalogueUnit(const Call& call, int id) {
    return Found(FindBy(call.Content("catalogue/tanks"), "id", id), Error::PlayerTankNotFound);
}

const Json& CatalogueWeapon(const Call& call, int id) {
    // Weapons are members keyed by the id as text, not a list to search.
    return Found(call.Content("catalogue/coUnits").Find(std::to_string(id)), Error::PlayerTankNotFound);
}

const Json& CatalogueConsumable(const Call& call, int id) {
    return Found(FindBy(call.Content("catalogue/consumables"), "id", id), Error::ConsumableNotFound);
}

const Json& RunningOffer(const Call& call, std::string_view list, const Json& id) {
    // Static, so the returned reference stays valid after the call.
    static const Json kNone;
    const Json* offer = FindBy(Option(call, "DiscountOfferItems")[list], "id", id);
    return offer && SaleEnd(*offer, call.Now()) ? *offer : kNone;
}

}  // namespace Backend
