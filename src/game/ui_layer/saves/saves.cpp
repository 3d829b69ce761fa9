/*
 * Keeps a list of parameters in memory and passes their values to and from the device's store.
 * Single reads and writes go through `FindOrAdd`, so a key has one entry, and then through the
 * store. `PrefsSaves` repeats that for the whole list, while the bulk calls of `JSONSaves` touch
 * only its file and the list.
 */
#include "game/ui_layer/saves/saves.h"

#include "engine/storage/files.h"

namespace Orv {

bool Saves::Contains(std::string_view key) const {
    return std::ranges::find(m_parameters, key, &SaveParameter::KeyString) != m_parameters.end();
}

SaveParameter& Saves::FindOrAdd(const SaveParameter& parameter) {
    // The reference that comes back holds only until the next parameter is added, as the vector
    // may move its elements.
    const auto known = std::ranges::find(m_parameters, parameter.KeyString(), &SaveParameter::KeyString);
    return known != m_parameters.end() ? *known : m_parameters.emplace_back(parameter);
}

SaveValue Saves::GetParameter(const SaveParameter& parameter) {
    SaveParameter& stored = FindOrAdd(parameter);
    stored.LoadFromSystem(m_store);
    return stored.Value();
}

void Saves::SetParameter(const SaveParameter& parameter) {
    SaveParameter& stored = FindOrAdd(parameter);
    stored.SetValue(parameter.Value());
    stored.SaveToSystem(m_store);
}

void PrefsSaves::Save() {
    for (const SaveParameter& parameter : m_parameters) parameter.SaveToSystem(m_store);
}

void PrefsSaves::Load() {
    for (SaveParameter& parameter : m_parameters) parameter.LoadFromSystem(m_store);
}

void JSONSaves::Save() {
    Json::ItemList chains;
    for (const SaveParameter& parameter : m_parameters) chains.push_back(parameter.ToJson());
    WriteWholeFile(m_fullPath, Json(std::move(chains)).Dump());
}

void JSONSaves::Load() {
    const auto text = ReadWholeFile(m_fullPath);
    if (!text) return;
    const Json chains = Json::Parse(*text).value_or(Json());
    std::vector<SaveParameter> loaded;
    for (const Json& chain : chains.Items()) {
        if (auto parameter = SaveParameter::FromJson(chain)) loaded.push_back(std::move(*parameter));
    }
    // One bad chain rejects the whole file: with 5 chains and 4 readable, 4 != 5 and the old list
    // stays.
    if (!chains.IsArray() || loaded.size() != chains.Items().size()) return Log::Warning("{} is damaged", m_fullPath.string());
    m_parameters = std::move(loaded);
}

}  // namespace Orv
