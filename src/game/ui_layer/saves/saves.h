#pragma once

#include <filesystem>

#include "game/ui_layer/saves/save_parameter.h"

namespace Orv {

/// Typed values in the device's key-value store. It remembers the parameters that it has seen, so the first default of a key
/// holds.
class Saves {
public:
    explicit Saves(KeyValueStore& store) : m_store(store) {}
    virtual ~Saves() = default;

    /// For an int, a float or a `std::string`.
    template <class T>
    T Get(SaveKey key, T defaultValue) {
        return std::get<T>(GetParameter({key, std::move(defaultValue)}));
    }
    void Set(SaveKey key, SaveValue value) { SetParameter({key, std::move(value)}); }

    /// All parameters at once.
    virtual void Save() = 0;
    virtual void Load() = 0;

    /// By `KeyString`.
    bool Contains(std::string_view key) const;
    SaveValue GetParameter(const SaveParameter& parameter);
    /// Does not flush the store.
    void SetParameter(const SaveParameter& parameter);

protected:
    KeyValueStore& m_store;
    std::vector<SaveParameter> m_parameters;

private:
    SaveParameter& FindOrAdd(const SaveParameter& parameter);
};

/// Saves to the key-value store alone.
class PrefsSaves final : public Saves {
public:
    using Saves::Saves;

    void Save() override;
    void Load() override;
};

/// Also keeps the list of parameters as a file.
class JSONSaves final : public Saves {
public:
    JSONSaves(KeyValueStore& store, const std::filesystem::path& dataFolder)
        : Saves(store), m_fullPath(dataFolder / "Saves" / "Parameters.dat") {}

    const std::filesystem::path& FullPath() const { return m_fullPath; }
    void Save() override;
    /// A missing or damaged file changes nothing.
    void Load() override;

private:
    std::filesystem::path m_fullPath;
};

}  // namespace Orv
