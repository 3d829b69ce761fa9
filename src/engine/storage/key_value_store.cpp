/*
 * Keeps settings in memory and writes the changed ones to an SQLite table. Reads never touch the
 * database after loading. Changes note their key as unsaved, and `Save` writes the noted keys in
 * one transaction. Without a usable file the store still works, but its values end with it.
 */
#include "engine/storage/key_value_store.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/storage/database.h"

namespace Engine {
namespace {

// In order of opening. `Current` gives the last, so closing that one brings back the one before.
std::vector<KeyValueStore*> g_stores;

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : m_file(file) {
    try {
        if (!file.empty()) Open(file);
    } catch (const std::runtime_error& error) {
        m_isFailing = true;
        Log::Warning("Settings will not be kept: cannot use {}: {}", file.string(), error.what());
    }
    g_stores.push_back(this);
}

KeyValueStore::~KeyValueStore() {
    try {
        Save();
    } catch (const std::exception& error) {
        Log::Error("Cannot save the settings: {}", error.what());
    }
    std::erase(g_stores, this);
}

// The accessor itself: the store that the running game opened.
KeyValueStore& KeyValueStore::Current() {
    if (g_stores.empty()) throw std::logic_error("No key-value store is open");
    return *g_stores.back();
}

void KeyValueStore::Open(const std::filesystem::path& file) {
    try {
        Load(file);
    } catch (const DatabaseError& error) {
        // A file that is merely busy or out of reach must not be renamed, so that error goes on to
        // the constructor.
        if (!error.isDamage) throw;
        const std::string aside = file.string() + ".damaged";
        Log::Warning("The settings file is damaged ({}) and was set aside as {}", error.what(), aside);
        std::filesystem::rename(file, aside);
        m_damage = error.what();
        Load(file);
    }
}

void KeyValueStore::Load(const std::filesystem::path& file) {
    auto database = std::make_unique<Database>(file);
    // The value column has no type, so SQLite keeps integers, reals and text as they were given,
    // and loading can tell them apart.
    database->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
    for (const SqlRow& row : database->Rows("SELECT key, value FROM entries")) {
        const SqlValue& cell = row.cells[1];
        if (std::holds_alternative<int64_t>(cell)) m_entries[row.Text(0)] = static_cast<int>(row.Int(1));
        if (std::holds_alternative<double>(cell)) m_entries[row.Text(0)] = static_cast<float>(row.Real(1));
        if (std::holds_alternative<std::string>(cell)) m_entries[row.Text(0)] = row.Text(1);
    }
    // Handed over last, so a load that throws closes its connection before `Open` renames the
    // file.
    m_database = std::move(database);
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
    auto entry = m_entries.find(key);
    // Kinds are not converted: after `SetInt("volume", 3)`, `GetFloat("volume", 1)` gives 1.
    const T* value = entry == m_entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return m_entries.contains(key);
}

void KeyValueStore::Set(std::string_view key, Entry value) {
    m_entries[std::string(key)] = std::move(value);
    // Notes the key and not the value, so `Save` writes whatever is current by then.
    m_unsaved.emplace(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (m_entries.erase(std::string(key))) m_unsaved.emplace(key);
}

void KeyValueStore::DeleteAll() {
    // The keys must be noted before the entries go, or their rows would stay in the table and
    // return at the next load.
    for (const auto& [key, value] : m_entries) m_unsaved.insert(key);
    m_entries.clear();
}

void KeyValueStore::Save() {
    if (!m_database || m_unsaved.empty()) return;
    try {
        Transaction transaction(*m_database);
        for (const std::string& key : m_unsaved) Write(key);
        transaction.Commit();
        // Cleared only after the commit. When saving fails, the keys stay noted and the next
        // `Save` tries them again.
        m_unsaved.clear();
        m_isFailing = false;
    } catch (const DatabaseError& error) {
        m_isFailing = true;
        Log::Error("Cannot save the settings: {}", error.what());
    }
}

void KeyValueStore::Write(const std::string& key) {
    auto entry = m_entries.find(key);
    // An unsaved key without an entry is one that was deleted.
    if (entry == m_entries.end()) {
        m_database->Run("DELETE FROM entries WHERE key = ?", {key});
        return;
    }
    // The variant picks the alternative that does not narrow: an `int` becomes `int64_t` and a
    // `float` becomes `double`, which `Load` turns back without loss.
    const auto cell = std::visit([](const auto& value) { return SqlValue(value); }, entry->second);
    m_database->Run("REPLACE INTO entries VALUES (?, ?)", {key, cell});
}

}  // namespace Engine
