/*
 * Holds money as amounts tagged with a currency, keeps balances made of them, and converts both to
 * and from JSON records. A balance is a plain list searched by currency, with a separate table of
 * places beside it. Writes go through one helper that finds or creates the entry, and reads of a
 * single currency search the list without creating anything. The free functions at the end differ
 * mainly in what they make of a missing currency or a zero amount.
 */
#include "game/contracts/profile/money.h"

#include <algorithm>

#include "game/foundation/json/extract.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {

CurrencyValue::CurrencyValue(const Json& record) {
    if (!record.IsObject()) {
        Log::Error("Try to create CurrencyValue fron unsupported object. Dictionary<string, object> is required.");
        return;
    }
    m_type = ExtractOrDefault(record, "currency", CurrencyType::Silver);
    m_amount = ExtractOrDefault(record, "value", Decimal());
}

std::string CurrencyValue::StringCurrency() const {
    return m_stringCurrency.empty() ? EnumName(m_type) : m_stringCurrency;
}

std::string CurrencyValue::ToString() const {
    return fmt::format("{}: {}", m_type, m_amount);
}

Currency ValueCurrency(const JsonPrefs& prefs, std::string_view path) {
    Currency balance;
    const Json& node = prefs.Value(path);
    if (!node.IsObject()) return balance;
    for (const auto& [name, amount] : node.Members()) {
        const auto type = ParseEnum<CurrencyType>(name, true);
        // A zero still converts, so {"gold": 0} makes an entry. The amount is set rather than
        // added, so of two names that differ only in letter case the later one wins.
        const auto whole = Convert<std::int64_t>(amount);
        if (type && whole) balance.Add(*type, *whole);
    }
    return balance;
}

// Returns a copy, so changing the result leaves the balance alone, and asking for an absent
// currency doesn't create an entry.
CurrencyValue Currency::operator[](CurrencyType type) const {
    const auto entry = std::ranges::find(m_entries, type, &CurrencyValue::Type);
    return entry != m_entries.end() ? *entry : CurrencyValue(type, 0);
}

// The reference is good only until another currency is added, because growing the list may move
// its entries. An entry created here stays even at zero, and it then counts in `Count` and in
// comparisons.
CurrencyValue& Currency::Entry(CurrencyType type) {
    const auto entry = std::ranges::find(m_entries, type, &CurrencyValue::Type);
    return entry != m_entries.end() ? *entry : m_entries.emplace_back(type, 0);
}

void Currency::Add(CurrencyType type, std::int64_t amount) {
    Entry(type).SetAmount(amount);
}

void Currency::Change(CurrencyType type, std::int64_t delta) {
    Entry(type).ChangeAmount(delta);
}

// Keeps fractions: 2.75 adds 2.75 here, while the overload for a whole balance adds 2.
void Currency::Sum(const CurrencyValue& value) {
    Entry(value.Type()).ChangeAmount(value.Amount());
}

Currency& Currency::Sum(const Currency& other) {
    for (const CurrencyValue& entry : other.m_entries) Change(entry.Type(), entry.Amount().ToInt64());
    return *this;
}

// The amount comes from the list. The call to `Init` is there to bring the lookup table up to date
// for `HasEnough`.
std::int64_t Currency::Whole(CurrencyType type) const {
    Init();
    return (*this)[type].Amount().ToInt64();
}

void Currency::Init() const {
    // Comparing sizes is enough, because entries are only appended or all cleared together: with
    // equal counts, each stored place still fits. Changed amounts need no rebuild, since the table
    // holds places and not values.
    if (!m_entries.empty() && m_lookup.size() == m_entries.size()) return;
    m_lookup.clear();
    for (std::size_t place = 0; place < m_entries.size(); ++place) m_lookup[m_entries[place].Type()] = place;
}

bool Currency::HasEnough(const CurrencyValue& price) const {
    const auto place = m_lookup.find(price.Type());
    return place != m_lookup.end() && m_entries[place->second].Amount() >= price.Amount();
}

// Negative when the balance more than covers the price: 100 held against a price of 30 gives -70.
// It searches the list, so a currency without an entry counts as 0 and the whole price is missing.
CurrencyValue Currency::Shortfall(const CurrencyValue& price) const {
    return {price.Type(), price.Amount() - (*this)[price.Type()].Amount()};
}

std::string Currency::ToString() const {
    std::string text = "Currency: ";
    for (const CurrencyValue& entry : m_entries) text += fmt::format("{} {}; ", entry.Type(), entry.Amount());
    return text;
}

std::optional<Price> Price::FromDictionary(const Json& record) {
    const auto currency = ParseEnum<PriceCurrency>(record["currency"].AsString(), true);
    if (!currency) return std::nullopt;
    return Price{ExtractOrDefault(record, "value", 0), *currency};
}

Json Price::ToDictionary() const {
    return Json::Object({{"currency", EnumName(currency)}, {"value", value}});
}

CurrencyValue Price::ToCurrencyValue() const {
    // The currencies are matched by name because the numbers disagree: 1 is gold in
    // `PriceCurrency` but silver in `CurrencyType`, so a cast would change the currency.
    return {currency == PriceCurrency::Gold ? CurrencyType::Gold : CurrencyType::Silver, value};
}

std::string Price::SpriteName() const {
    return ToLower(EnumName(currency));
}

std::string Price::LocalizedValue() const {
    return FormatNumber(value, "N0");
}

std::string Price::ToString() const {
    return fmt::format("(currency: {}, value = {})", currency, value);
}

CurrencyValue GetPrice(const Json& record) {
    if (!record.IsObject()) return {};
    return {ExtractOrDefault(record, "currency", CurrencyType::None), ExtractOrDefault(record, "value", 0)};
}

CurrencyValue GetCurrencyValue(const Json& record) {
    return {ExtractOrDefault(record, "currency", CurrencyType::None), ExtractOrDefault(record, "value", Decimal())};
}

std::vector<CurrencyValue> GetCurrencyValues(const Json& records) {
    std::vector<CurrencyValue> values;
    for (const Json& record : records.Items()) values.push_back(GetCurrencyValue(record));
    return values;
}

Currency GetCost(const Json& record) {
    constexpr std::pair<std::string_view, CurrencyType> kParts[] = {
        {"exp", CurrencyType::Exp}, {"gold", CurrencyType::Gold}, {"silver", CurrencyType::Silver}};
    Currency cost;
    for (const auto& [key, type] : kParts) {
        // {"gold": 5, "exp": 0} gives a single gold entry.
        if (const auto amount = ExtractOrDefault<std::int64_t>(record, key, 0); amount != 0) cost.Add(type, amount);
    }
    return cost;
}

}  // namespace Orv
