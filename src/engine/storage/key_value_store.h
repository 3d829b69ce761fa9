#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/object.h"

namespace Engine {

class Database;

/// Small settings that outlast a run. A key holds one int, float or text; read as another kind it gives the fallback.
/// Changes reach the file all together, at `Save` and at destruction.
class KeyValueStore : public Object {
public:
    /// With an empty path nothing is read or written. A damaged file is set aside and the store starts empty.
    explicit KeyValueStore(const std::filesystem::path& file = {});
    KeyValueStore(const KeyValueStore&) = delete;
    ~KeyValueStore() override;

    /// The newest store alive, which is the running application's. Throws when there is none.
    static KeyValueStore& Current();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A failure is logged, and the changes wait for the next call.
    void Save();
    /// The file could not be opened, or the last `Save` did not reach it.
    bool IsFailing() const { return m_isFailing; }
    /// Empty for a store that keeps nothing.
    const std::filesystem::path& File() const { return m_file; }
    /// Why the file was found damaged and moved aside at the start, or empty.
    const std::string& DamageSetAside() const { return m_damage; }

private:
    using Entry = std::variant<int, float, std::string>;

    void Open(const std::filesystem::path& file);
    void Load(const std::filesystem::path& file);
    void Write(const std::string& key);
    void Set(std::string_view key, Entry value);
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::filesystem::path m_file;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::set<std::string> m_unsaved;
    std::unique_ptr<Database> m_database;
    bool m_isFailing = false;
    std::string m_damage;
};

}  // namespace Engine
