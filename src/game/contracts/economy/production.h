#pragma once

#include "game/contracts/profile/money.h"

namespace Orv {

struct BuffData;

/// The kinds of timed goods, in the server's words.
ENUM(GlobalMapTypeProduct, None, currencyMine, buyingBuff, buyingConsumable, buyingAmmunition);

/// A timed good that the options offer.
class Production : public virtual Object {
public:
    explicit Production(const Json& entry);

    GlobalMapTypeProduct type;
    std::string clientName;
    int id;
    std::int64_t duration;  ///< Seconds.
};

/// A refill of ammunition.
struct AmmunitionProduction final : Production {
    explicit AmmunitionProduction(const Json& entry);

    int percent;
    CurrencyType typeAmmunition;
    Currency currency;  ///< The price.
};

/// A refill of one consumable.
struct ConsumableProduction final : Production {
    explicit ConsumableProduction(const Json& entry);

    int percent;
    int consumId;
    Currency currency;  ///< The price.
};

/// One effect of a bonus.
struct DescriptionRow {
    std::string key;
    float value = 0;  ///< Percent; 0 shows no number.
};

/// A buff that lasts for a while, and can then not be bought for another while.
struct BuffProduction final : Production {
    /// `buff` is the catalogue's for the entry's "buffId". Throws when the entry has no description.
    BuffProduction(const Json& entry, const BuffData& buff);

    int buffId;
    const BuffData* insideBuffData;
    int timeout;  ///< Seconds.
    std::vector<DescriptionRow> descriptions;
    Currency currency;  ///< The price.
};

/// Yields an amount once a day until it expires.
struct CurrencyMineProduction final : Production {
    /// Throws when the entry names no yield.
    explicit CurrencyMineProduction(const Json& entry);

    std::string innap;       ///< The bank product that buys it.
    CurrencyValue currency;  ///< The daily yield.
};

}  // namespace Orv
