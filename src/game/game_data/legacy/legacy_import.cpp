/*
 * Matches older catalogue records to scene components by id and lets each component load its own
 * record. The body kits' ids come from their objects' names; the module table needs no matching
 * and takes one record directly.
 */
#include "game/game_data/legacy/legacy_import.h"

#include "game/foundation/json/json_prefs.h"

namespace Orv {

std::optional<int> HelpTools::ImportedComponentId(std::string_view objectName) {
    const std::size_t cut = objectName.find('_');
    if (cut == std::string_view::npos) {
        Log::Warning("No id specified in game object name ({0})", objectName);
        // Zero is returned as a value, so the component is still filed instead of being skipped.
        return 0;
    }
    // The front part wins: "12_7" gives 12, while "Flame_12" fails on "Flame" and gives 12 from
    // the back.
    if (const std::optional<int> before = ParseInt(objectName.substr(0, cut))) return before;
    if (const std::optional<int> after = ParseInt(objectName.substr(cut + 1))) return after;
    Log::Error("The name {0} holds no id before or after its first '_'", objectName);
    return std::nullopt;
}

void HelpTools::ImportComponentsBodykitInEditor(std::span<BodykitInEditor* const> kits, const JsonPrefs& data,
                                                std::string_view path) {
    Log::Info("ImportComponentsBodykitInEditor");
    const std::map<int, BodykitInEditor*> filed = FileComponentsById(kits);
    const Json& records = data.Value(path);
    if (!records.IsArray()) {
        Log::Error("GameData.vehiclesDataStorage is corrupted in key '{0}'!!!", path);
        Log::Error("GameData.vehiclesDataStorage[{0}] -> {1}", path, Json::Array().Dump());
        Log::Error("GameData.vehiclesDataStorage -> {0}", data.ToString());
        return;
    }
    // A record without an "id" reads as 0 and goes to the kit filed under 0, if there is one.
    LoadRecordsById(filed, records.Items(), "No gameobject on the scene for loading BodyKit (id={0})",
                    [](BodykitInEditor& kit, const Json& record) { kit.LoadFromDictionary(record); });
}

void HelpTools::ImportComponentsModuleInfos(TankModuleInfos& table, const JsonPrefs& data, std::string_view path) {
    const Json::ItemList& records = data.ValueObjectList(path);
    // The check keeps front() from being called on an empty list; records after the first are
    // ignored.
    if (!records.empty()) table.LoadFromDictionary(records.front());
}

}  // namespace Orv
