#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/setting.h"

namespace Engine {
class Field;
}

namespace Orv {

/// An attribute set, in the order of insertion. A stored value keeps its identity through every write, so whoever holds it
/// (`Share`) sees all changes. A copy of the set has values of its own.
class Settings {
public:
    /// One attribute: `for (const auto& [name, value] : settings)`.
    struct Entry {
        Setting name;
        SharedClamper value;
    };

    Settings() = default;
    Settings(std::initializer_list<std::pair<Setting, Clamper>> values);
    Settings(const Settings& other);
    Settings(Settings&&) noexcept = default;
    Settings& operator=(const Settings& other) { return *this = Settings(other); }
    Settings& operator=(Settings&&) noexcept = default;

    /// Reads the server's list of {"setting", "value"}, whatever their levels.
    static Settings FromServer(const Json& entries);
    Settings Clone() const { return *this; }

    /// The stored value. A missing one reads as zero, and what is written to it is lost.
    Clamper& operator[](Setting name);
    const Clamper& operator[](Setting name) const;
    /// The stored value, to keep; a detached zero when it is missing.
    SharedClamper Share(Setting name) const;
    /// Null when missing.
    Clamper* Find(Setting name);
    const Clamper* Find(Setting name) const;
    bool Contains(Setting name) const { return Find(name) != nullptr; }
    /// The value as `Init` saved it; zero without a snapshot of it.
    Clamper GetBase(Setting name) const;

    int Count() const { return static_cast<int>(m_entries.size()); }
    /// `None` past the end.
    Setting GetName(int index) const;
    std::vector<Setting> Names() const;
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    /// Copies the numbers into the stored value, or appends a new one.
    Clamper& Add(Setting name, const Clamper& value);
    void Set(Setting name, const Clamper& value) { Add(name, value); }
    void Remove(Setting name);
    /// Takes the snapshot that `GetBase` reads, when asked to.
    void Init(bool saveBase);

    /// Sums without clamping. Attributes that only `other` has are shared with it from then on.
    Settings& operator+=(const Settings& other);
    /// Shares the attributes that only `other` has, and leaves the rest.
    void Contact(const Settings& other);

    /// These change the attributes that both sets have.
    void Addition(const Settings& other);
    Settings& operator-=(const Settings& other);
    Settings& operator*=(const Settings& other);
    void Replace(const Settings& other);
    void AdditionByPercent(const Settings& shares);

    /// Raises each value by the share of its maximum that its counterpart's `Percent` gives.
    void Koef(const Settings& shares);
    /// These scale the current values alone.
    Settings& operator*=(float factor);
    Settings& operator/=(float divisor);
    void Multiply(const Clamper& factor);

    std::string ToString() const;
    /// Rich text, of the attributes in `filter` only.
    std::string ToLineString(std::span<const Setting> filter) const;

private:
    void ChangeCommon(const Settings& other, void (*change)(Clamper& own, const Clamper& theirs));

    std::vector<Entry> m_entries;
    std::vector<std::pair<Setting, Clamper>> m_baseValues;
    Clamper m_missing;
};

/// In a template a set is written {"HP": 100, "Damage": [min, current, max]}.
void ReadField(const Field& field, Settings& target);

/// One entry of the server's attribute lists.
struct SettingServer {
    Setting setting = Setting::None;
    int level = 0;
    bool isVip = false;
    Clamper value;
};

/// Reports and leaves out the entries that name no attribute.
std::vector<SettingServer> GetSettings(const Json& entries);

}  // namespace Orv
