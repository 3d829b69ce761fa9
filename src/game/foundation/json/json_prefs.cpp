/*
 * Walks a JSON tree by slash-separated paths. A lookup first descends through the segments of the
 * open groups and then through those of the path, and a step that fails turns the rest of the walk
 * into null. What comes back points into the tree and is valid only as long as the tree is.
 */
#include "game/foundation/json/json_prefs.h"

namespace Orv {
namespace {

const Json* Child(const Json& node, std::string_view segment) {
    if (!node.IsArray()) return node.Find(segment);
    // In a list the segment must be an index; one that is no number becomes -1 and fails the range
    // check like an index past the end.
    const int index = ParseInt(segment).value_or(-1);
    return index >= 0 && index < std::ssize(node.Items()) ? &node[static_cast<std::size_t>(index)] : nullptr;
}

const Json* Descend(const Json* node, const std::vector<std::string>& segments) {
    for (const std::string& segment : segments) node = node ? Child(*node, segment) : nullptr;
    return node;
}

bool Accept(std::string_view path) {
    if (path.empty()) Log::Error("JsonPrefs: Can't read empty or null key!");
    return !path.empty();
}

}  // namespace

Json JsonPrefs::Parse(std::string_view text) {
    std::string error;
    // Blank text skips the parser, so it brings only the warning below, while malformed text
    // brings both the error and the warning.
    Json data = IsBlank(text) ? Json() : Json::Parse(text, &error).value_or(Json());
    if (!error.empty()) Log::Error("JsonPrefs: Can't deserialize JSON data, error: {}", error);
    if (data.IsNull()) Log::Warning("JsonPrefs: Deserialized data is null, {}", text);
    return data;
}

const Json* JsonPrefs::Find(std::string_view path) const {
    return Accept(path) ? Descend(Descend(m_data, m_prefix), Split(path, '/', EmptyPieces::Skip)) : nullptr;
}

const Json& JsonPrefs::Value(std::string_view path) const {
    // Static because the caller gets a reference, which must outlive this call.
    static const Json kNull;
    const Json* node = Find(path);
    return node ? *node : kNull;
}

void JsonPrefs::BeginGroup(std::string_view path) {
    if (!Accept(path)) return;
    // The path is not looked up here, so a group that does not exist can be entered; lookups in it
    // then find nothing.
    for (std::string& segment : Split(path, '/', EmptyPieces::Skip)) m_prefix.push_back(std::move(segment));
}

void JsonPrefs::EndGroup() {
    if (!m_prefix.empty()) m_prefix.pop_back();
}

void JsonPrefs::ReportUnreadable(std::string_view path, const std::type_info& type) const {
    Log::Error("JsonPrefs: '{}' holds no {}", path, TypeName(type));
}

std::vector<std::string> JsonPrefs::Children(bool containers) const {
    // "/" splits into no segments and so names the current group itself; an empty path would be
    // refused and logged.
    const Json& group = Value("/");
    const auto isWanted = [containers](const Json& child) { return (child.IsArray() || child.IsObject()) == containers; };
    std::vector<std::string> names;
    // A node is either an object or a list, so at most one of the two loops adds names.
    for (const auto& [key, child] : group.Members()) {
        if (isWanted(child)) names.push_back(key);
    }
    for (std::size_t index = 0; index < group.Items().size(); ++index) {
        if (isWanted(group[index])) names.push_back(std::to_string(index));
    }
    return names;
}

}  // namespace Orv
