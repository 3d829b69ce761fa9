/*
 * Loads the product list from its JSON resource into one vector, lends that vector out and turns
 * it back into JSON. Reading goes from GetProducts down to the overrides of each product, and an
 * unknown name costs only the level it stands on: a bad store drops one override, a bad kind drops
 * the product. Added and removed entries live in memory alone, so a forced load discards them, and
 * Serialize returns the JSON without writing it anywhere.
 */
#include "game/economy/bank/product_database.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {

std::optional<StoreSpecificId> StoreSpecificId::FromJson(const Json& record) {
    const auto store = ParseEnum<Orv::Store>(record["Store"].AsString());
    if (!store) {
        Log::Warning("{}: a product id for the unknown store '{}' is left out", ProductDatabase::kResource,
                     record["Store"].Dump());
        return std::nullopt;
    }
    return StoreSpecificId(record["Id"].AsString(), *store);
}

std::optional<TamricProduct> TamricProduct::FromJson(const Json& record) {
    const auto type = ParseEnum<StoreProductType>(record["Type"].AsString());
    if (!type) {
        Log::Warning("{}: the product '{}' of the unknown kind '{}' is left out", ProductDatabase::kResource,
                     record["Id"].AsString(), record["Type"].Dump());
        return std::nullopt;
    }
    TamricProduct product;
    product.Id = record["Id"].AsString();
    product.Type = *type;
    for (const Json& entry : record["IdOverrides"].Items()) {
        // A rejected override leaves the product itself in the list.
        if (auto id = StoreSpecificId::FromJson(entry)) product.IdOverrides.push_back(std::move(*id));
    }
    return product;
}

Json TamricProduct::ToJson() const {
    Json overrides = Json::Array();
    for (const StoreSpecificId& id : IdOverrides) overrides.Push(Json::Object({{"Id", id.Id}, {"Store", EnumName(id.Store)}}));
    return Json::Object({{"Id", Id}, {"Type", EnumName(Type)}, {"IdOverrides", std::move(overrides)}});
}

ProductDatabase::ProductDatabase(World& world) : m_resources(world.GetResources()) {}

// The accessor itself: the list is one for the whole game.
ProductDatabase& ProductDatabase::Instance() {
    // The one shared list, made on first use, for callers that hold no container.
    return System<ProductDatabase>();
}

const std::vector<TamricProduct>& ProductDatabase::GetProducts(bool forceLoad) {
    // An empty list counts as not loaded, so after a failed read the next call tries the resource
    // again.
    if (!forceLoad && !gameProducts.empty()) return gameProducts;
    // Clearing ends the life of every entry, including those that AddProduct handed out by
    // reference.
    gameProducts.clear();
    const auto text = m_resources.Files().TryRead(Resources::kFolder + std::string(kResource));
    // A resource that cannot be read is treated as an empty JSON object.
    const JsonPrefs prefs(text.value_or("{}"));
    for (const Json& record : prefs.ValueObjectList("products")) {
        if (auto product = TamricProduct::FromJson(record)) gameProducts.push_back(std::move(*product));
    }
    return gameProducts;
}

TamricProduct& ProductDatabase::AddProduct() {
    // The caller fills in the blank entry through this reference, which holds only until the
    // vector next grows, is reloaded or loses an entry.
    return gameProducts.emplace_back();
}

void ProductDatabase::RemoveProduct(const TamricProduct& product) {
    // Entries are matched by address and not by id, so the argument must be a reference into this
    // list; an equal copy removes nothing.
    std::erase_if(gameProducts, [&](const TamricProduct& entry) { return &entry == &product; });
}

Json ProductDatabase::Serialize() const {
    Json products = Json::Array();
    for (const TamricProduct& product : gameProducts) products.Push(product.ToJson());
    return Json::Object({{"products", std::move(products)}});
}

}  // namespace Orv
