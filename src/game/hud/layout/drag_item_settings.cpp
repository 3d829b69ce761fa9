/*
 * Converts an element's layout to a JSON object and back, kept as text under the key of its type.
 * Save and Load must use the same member names.
 */
#include "game/hud/layout/drag_item_settings.h"

#include "engine/storage/key_value_store.h"

namespace Orv {
namespace {

Json ToJson(Vec2 vector) {
    return Json::Object({{"x", vector.x}, {"y", vector.y}});
}

Vec2 ToVector(const Json& json) {
    return {json["x"].AsFloat(), json["y"].AsFloat()};
}

}  // namespace

std::optional<DragItemSettings> DragItemSettings::Load(const KeyValueStore& store, UIDragItemType type) {
    // Text that does not parse falls back to a default Json, and whatever is not an object gives
    // nothing.
    const Json record = Json::Parse(store.GetString(Key(type))).value_or(Json());
    if (!record.IsObject()) return std::nullopt;
    return DragItemSettings{ToVector(record["position"]), ToVector(record["anchor"]), ToVector(record["size"]),
                            record["alpha"].AsFloat(), record["hide"].AsBool()};
}

void DragItemSettings::Save(KeyValueStore& store, UIDragItemType type) const {
    const Json record = Json::Object(
        {{"position", ToJson(position)}, {"anchor", ToJson(anchor)}, {"size", ToJson(size)}, {"alpha", alpha}, {"hide", hide}});
    store.SetString(Key(type), record.Dump());
}

}  // namespace Orv
