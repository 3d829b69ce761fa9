#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "game/foundation/json/extract.h"
#include "game/game_data/legacy/legacy_records.h"

namespace Orv {

class JsonPrefs;

/// Editor tools that load the older catalogue records into the components of a scene.
namespace HelpTools {

/// The id that an import files a component under, from its object's name: the number before the first '_', or else the number
/// after it. A name without '_' gives 0, with a warning; one whose id is no number gives nothing, with an error.
std::optional<int> ImportedComponentId(std::string_view objectName);

/// The components by the ids of their objects' names. Of two with one id, the later is left out with an error; but under id 0,
/// for names without one, the later replaces the earlier.
template <class T>
std::map<int, T*> FileComponentsById(std::span<T* const> components) {
    std::map<int, T*> filed;
    for (T* component : components) {
        const std::string& name = component->Owner().Name();
        const std::optional<int> id = ImportedComponentId(name);
        if (!id) continue;
        if (name.find('_') == std::string::npos) {
            filed[*id] = component;
        } else if (!filed.emplace(*id, component).second) {
            Log::Error("Two components have the id {0}: {1} is left out", *id, name);
        }
    }
    return filed;
}

/// Hands each record to `load` with the component filed under its "id"; a record whose id no component has is logged with
/// `unknownId`, a pattern of that id.
template <class T, class Load>
void LoadRecordsById(const std::map<int, T*>& filed, const Json::ItemList& records, std::string_view unknownId, Load load) {
    for (const Json& record : records) {
        const int id = ExtractOrDefault(record, "id", 0);
        const auto component = filed.find(id);
        if (component == filed.end()) {
            Log::Write(LogLevel::Warning, Format(unknownId, id));
        } else {
            load(*component->second, record);
        }
    }
}

/// Loads each listed record at `path` into the body kit of its "id"; a list that is missing is logged with the data.
void ImportComponentsBodykitInEditor(std::span<BodykitInEditor* const> kits, const JsonPrefs& data, std::string_view path);
/// Loads the first record of the list at `path` into the module table; an empty list leaves the table as it is.
void ImportComponentsModuleInfos(TankModuleInfos& table, const JsonPrefs& data, std::string_view path);

}  // namespace HelpTools
}  // namespace Orv
