#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// What an amount is counted in. `Exp` is experience that can be spent; `Cams` and `Decals` count collectibles.
ENUM(CurrencyType, None = 0, Silver = 1, Gold = 2, Exp = 3, Rating = 4, Cams = 5, Decals = 6);

/// The currency of a `Price`. Its numbers differ from `CurrencyType`'s.
ENUM(PriceCurrency, Silver = 0, Gold = 1);

/// One amount in one currency; 0 silver unless told otherwise.
class CurrencyValue {
public:
    CurrencyValue() = default;
    CurrencyValue(CurrencyType type, Decimal amount) : m_type(type), m_amount(amount) {}
    /// Reads {"currency", "value"}; a missing currency is silver. Anything but an object is an error and gives 0 silver.
    explicit CurrencyValue(const Json& record);

    CurrencyType Type() const { return m_type; }
    void SetType(CurrencyType type) { m_type = type; }
    bool IsSilver() const { return m_type == CurrencyType::Silver; }
    bool IsGold() const { return m_type == CurrencyType::Gold; }

    Decimal Amount() const { return m_amount; }
    double AmountDouble() const { return m_amount.ToDouble(); }
    void SetAmount(Decimal amount) { m_amount = amount; }
    void ChangeAmount(Decimal delta) { m_amount += delta; }
    /// Keeps fractions, which `operator*` drops.
    void Multiply(Decimal factor) { m_amount *= factor; }
    CurrencyValue operator*(Decimal factor) const { return {m_type, (m_amount * factor).Truncate()}; }

    /// What to call the currency: the text that was set (a real currency's code), else the type's name.
    std::string StringCurrency() const;
    void SetStringCurrency(std::string text) { m_stringCurrency = std::move(text); }

    std::string ToString() const;
    bool operator==(const CurrencyValue&) const = default;

private:
    CurrencyType m_type = CurrencyType::Silver;
    Decimal m_amount;
    std::string m_stringCurrency;
};

/// Balances, one entry a currency, in the order in which they were first written.
class Currency {
public:
    const std::vector<CurrencyValue>& ToList() const { return m_entries; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    /// Zero for a currency that has no entry.
    CurrencyValue operator[](CurrencyType type) const;

    std::int64_t Silver() const { return Whole(CurrencyType::Silver); }
    std::int64_t Gold() const { return Whole(CurrencyType::Gold); }
    std::int64_t Expa() const { return Whole(CurrencyType::Exp); }
    std::int64_t Camouflages() const { return Whole(CurrencyType::Cams); }
    std::int64_t Decals() const { return Whole(CurrencyType::Decals); }

    /// Sets the amount; `Change` is the one that adds.
    void Add(CurrencyType type, std::int64_t amount);
    void Change(CurrencyType type, std::int64_t delta);
    void Sum(const CurrencyValue& value);
    /// Adds the whole part of each of the other's entries.
    Currency& Sum(const Currency& other);
    void Clear() {
        m_entries.clear();
        m_lookup.clear();
    }

    /// False for a currency that has no entry in the lookup table, whatever the price. The table is read as it stands: an
    /// entry added since a named accessor (`Silver`, `Gold`, ...) last ran is not in it yet.
    bool HasEnough(const CurrencyValue& price) const;
    /// What is missing to pay `price`, in its currency.
    CurrencyValue Shortfall(const CurrencyValue& price) const;

    std::string ToString() const;
    bool operator==(const Currency& other) const { return m_entries == other.m_entries; }

private:
    std::int64_t Whole(CurrencyType type) const;
    CurrencyValue& Entry(CurrencyType type);
    /// Rebuilds the lookup table from the list when they no longer hold as many entries.
    void Init() const;

    std::vector<CurrencyValue> m_entries;
    /// Each currency's place in `m_entries`, as `Init` last saw them; adding a currency leaves it behind until then.
    mutable std::map<CurrencyType, std::size_t> m_lookup;
};

class JsonPrefs;

/// The balance in a map of currency names, in any letter case, to whole amounts: {"gold": 5}. Entries that do not convert are
/// passed over, and anything but a map gives the empty balance.
Currency ValueCurrency(const JsonPrefs& prefs, std::string_view path);

/// A whole number of silver or gold, as a few options give it.
struct Price {
    int value = 0;
    PriceCurrency currency = PriceCurrency::Silver;

    /// Gives none unless the record is an object with a known "currency".
    static std::optional<Price> FromDictionary(const Json& record);
    Json ToDictionary() const;

    CurrencyValue ToCurrencyValue() const;
    /// The name of the currency's icon.
    std::string SpriteName() const;
    /// The value with grouped digits.
    std::string LocalizedValue() const;
    std::string ToString() const;
    explicit operator bool() const { return value != 0; }
    bool operator==(const Price&) const = default;
};

/// Reads a server price with a whole amount. A missing currency is `None`; a missing record is 0 silver.
CurrencyValue GetPrice(const Json& record);
/// Reads one price that may have a fraction. A missing currency is `None`.
CurrencyValue GetCurrencyValue(const Json& record);
std::vector<CurrencyValue> GetCurrencyValues(const Json& records);
/// Reads {"exp", "gold", "silver"}, in that order, leaving out the parts that are zero.
Currency GetCost(const Json& record);

}  // namespace Orv
