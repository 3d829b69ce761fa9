#pragma once

#include "game/economy/bank/store_product.h"

namespace Engine {
class Resources;
class World;
}  // namespace Engine

namespace Orv {

/// The stores that a product can have an id of its own in.
ENUM(Store, GooglePlay, MacAppStore, AppleAppStore, WinRT, AmazonApps);

/// A product's id in one store.
struct StoreSpecificId {
    StoreSpecificId() = default;
    StoreSpecificId(std::string id, Orv::Store store) : Id(std::move(id)), Store(store) {}
    /// Reads {"Id", "Store"}; none for an unknown store.
    static std::optional<StoreSpecificId> FromJson(const Json& record);

    std::string Id;
    Orv::Store Store = Orv::Store::GooglePlay;
};

/// A product of the stores, with the ids that particular stores know it by.
struct TamricProduct {
    TamricProduct() = default;
    /// Reads {"Id", "Type", "IdOverrides"}; none for an unknown kind.
    static std::optional<TamricProduct> FromJson(const Json& record);
    Json ToJson() const;

    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    std::vector<StoreSpecificId> IdOverrides;
};

/// The list of store products in the resource "products.json", kept once for the running game, with entries that can be added,
/// removed and written back.
class ProductDatabase {
public:
    static constexpr const char* kResource = "products.json";

    /// The world makes it on first use, over its own resources.
    explicit ProductDatabase(World& world);

    static ProductDatabase& Instance();

    /// Read again when forced or when the list is empty. An entry of an unknown kind or store is reported and left out.
    const std::vector<TamricProduct>& GetProducts(bool forceLoad);
    TamricProduct& AddProduct();
    void RemoveProduct(const TamricProduct& product);
    /// {"products": [...]}, kinds and stores by name.
    Json Serialize() const;

private:
    Resources& m_resources;  ///< Holds the list's resource.
    std::vector<TamricProduct> gameProducts;
};

}  // namespace Orv
