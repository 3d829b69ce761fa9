/*
 * Keeps a set of attributes as a flat list of names with shared values, searched linearly by
 * `Find`. Server lists come in through `FromServer` and template fields through `ReadField`, and
 * both end in `Add`, which overwrites a stored value in place, so a name never occurs twice.
 * `ChangeCommon` pairs the names that two sets have in common for the arithmetic between them,
 * while `Contact` takes over the others by pointer. After that, a change made through one set
 * shows in the other.
 */
#include "game/contracts/game_data/settings.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "game/foundation/json/extract.h"

namespace Orv {

Settings::Settings(std::initializer_list<std::pair<Setting, Clamper>> values) {
    for (const auto& [name, value] : values) Add(name, value);
}

// Every value gets a new object, so changes to the copy don't reach the holders of the original's
// values. The snapshot behind `GetBase` stays behind: a copy, a `Clone` or a copy-assigned set
// reads zero there until its own `Init(true)`.
Settings::Settings(const Settings& other) {
    m_entries.reserve(other.m_entries.size());
    for (const auto& [name, value] : other) m_entries.push_back({name, std::make_shared<Clamper>(*value)});
}

Settings Settings::FromServer(const Json& entries) {
    Settings settings;
    // Levels are ignored, so when a setting is listed twice the last value wins, in the place of
    // the first.
    for (const SettingServer& entry : GetSettings(entries)) settings.Add(entry.setting, entry.value);
    return settings;
}

Clamper& Settings::operator[](Setting name) {
    Clamper* value = Find(name);
    // Resetting the spare on each miss keeps an earlier stray write from showing up in the next
    // read. All missing names yield this same object.
    return value ? *value : m_missing = {};
}

const Clamper& Settings::operator[](Setting name) const {
    static constexpr Clamper kZero;
    const Clamper* value = Find(name);
    return value ? *value : kZero;
}

SharedClamper Settings::Share(Setting name) const {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    // The new zero isn't put into the set, so a later `Add` of this name doesn't reach whoever
    // holds it.
    return entry != end() ? entry->value : std::make_shared<Clamper>();
}

Clamper* Settings::Find(Setting name) {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry != end() ? entry->value.get() : nullptr;
}

const Clamper* Settings::Find(Setting name) const {
    return const_cast<Settings*>(this)->Find(name);
}

Clamper Settings::GetBase(Setting name) const {
    for (const auto& [savedName, value] : m_baseValues) {
        if (savedName == name) return value;
    }
    return {};
}

Setting Settings::GetName(int index) const {
    return index >= 0 && index < Count() ? m_entries[index].name : Setting::None;
}

std::vector<Setting> Settings::Names() const {
    std::vector<Setting> names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries) names.push_back(entry.name);
    return names;
}

Clamper& Settings::Add(Setting name, const Clamper& value) {
    // Writing into the existing object, not swapping the pointer, is what keeps the holders from
    // `Share` up to date.
    if (Clamper* stored = Find(name)) return *stored = value;
    m_entries.push_back({name, std::make_shared<Clamper>(value)});
    return *m_entries.back().value;
}

void Settings::Remove(Setting name) {
    std::erase_if(m_entries, [name](const Entry& entry) { return entry.name == name; });
}

void Settings::Init(bool saveBase) {
    // Without the flag an earlier snapshot stays as it was.
    if (!saveBase) return;
    m_baseValues.clear();
    for (const auto& [name, value] : m_entries) m_baseValues.emplace_back(name, *value);
}

// `change` can get the same object twice, as `own` and `theirs`, when the sets share a value since
// `Contact`.
void Settings::ChangeCommon(const Settings& other, void (*change)(Clamper&, const Clamper&)) {
    for (const auto& [name, theirs] : other) {
        if (Clamper* own = Find(name)) change(*own, *theirs);
    }
}

Settings& Settings::operator+=(const Settings& other) {
    ChangeCommon(other, [](Clamper& own, const Clamper& theirs) { own.Summ(theirs); });
    // Has to come after the sum. Sharing first would make the new attributes common to both sets
    // and add them to themselves: an Armor of 20 that only `other` has would become 40 in both.
    Contact(other);
    return *this;
}

void Settings::Contact(const Settings& other) {
    for (const Entry& entry : other) {
        // Copies the pointer, not the numbers.
        if (!Contains(entry.name)) m_entries.push_back(entry);
    }
}

void Settings::Addition(const Settings& other) {
    ChangeCommon(other, [](Clamper& own, const Clamper& theirs) { own = own + theirs; });
}

Settings& Settings::operator-=(const Settings& other) {
    ChangeCommon(other, [](Clamper& own, const Clamper& theirs) { own = own - theirs; });
    return *this;
}

Settings& Settings::operator*=(const Settings& other) {
    ChangeCommon(other, [](Clamper& own, const Clamper& theirs) { own = own * theirs; });
    return *this;
}

void Settings::Replace(const Settings& other) {
    ChangeCommon(other, [](Clamper& own, const Clamper& theirs) { own = theirs; });
}

void Settings::AdditionByPercent(const Settings& shares) {
    ChangeCommon(shares, [](Clamper& own, const Clamper& share) { own.AdditionByPercent(share); });
}

void Settings::Koef(const Settings& shares) {
    for (const auto& [name, value] : m_entries) {
        // With a maximum of 200 and a share whose `Percent` is 0.1, 20 is added. A name missing
        // from `shares` is read from the constant zero.
        value->Plus(value->Max() * shares[name].Percent());
        // Cage is kept whole by dropping the fraction: 33.6 becomes 33.
        if (name == Setting::Cage) value->SetCurrent(std::trunc(value->Current()));
    }
}

Settings& Settings::operator*=(float factor) {
    for (const Entry& entry : m_entries) *entry.value *= factor;
    return *this;
}

Settings& Settings::operator/=(float divisor) {
    for (const Entry& entry : m_entries) *entry.value /= divisor;
    return *this;
}

void Settings::Multiply(const Clamper& factor) {
    for (const Entry& entry : m_entries) *entry.value = *entry.value * factor;
}

std::string Settings::ToString() const {
    std::string text;
    for (const auto& [name, value] : m_entries) text += fmt::format("{}: {}\n", name, value->ToString());
    return text;
}

// Lines follow the order of the set, not of `filter`; an empty filter gives empty text.
std::string Settings::ToLineString(std::span<const Setting> filter) const {
    std::string text;
    for (const auto& [name, value] : m_entries) {
        if (std::ranges::count(filter, name) > 0)
            text += fmt::format("<color=orange>{}</color>: {}; \n", name, value->ToString());
    }
    return text;
}

void ReadField(const Field& field, Settings& target) {
    // Drops the old entries and the snapshot. Values shared out earlier live on with their
    // holders, but are no longer linked to this set.
    target = {};
    for (const auto& [name, value] : field.As<OrderedMap<Setting, Clamper>>()) target.Add(name, value);
}

std::vector<SettingServer> GetSettings(const Json& entries) {
    std::vector<SettingServer> settings;
    for (const Json& entry : entries.Items()) {
        if (!entry["setting"].IsNumber()) {
            Log::Error("Setting name not found!");
            continue;
        }
        settings.push_back({static_cast<Setting>(entry["setting"].AsInt()), ExtractOrDefault(entry, "level", 0),
                            ExtractOrDefault(entry, "isVip", false), Clamper::FromDictionary(entry["value"])});
    }
    return settings;
}

}  // namespace Orv
