/*
 * Expands authored JSON in a fixed order: theme values go in when a file is read, then parameters,
 * then the base is expanded by the same steps, and last the node's own members are laid over it.
 * ExpandFile and ExpandNode call each other once per base, with a depth that ends endless chains.
 * Parsed files are kept in their themed but unexpanded form, since each use may pass other
 * arguments.
 */
#include "engine/assets/documents.h"

#include <fmt/format.h>

#include "engine/assets/asset.h"

namespace Engine {
namespace {

constexpr auto kThemeFile = "resources/Theme.json";
// The loaded file has depth 0, so a chain may hold 32 bases; one more is reported as a loop.
constexpr int kDeepestBase = 32;

[[noreturn]] void Fail(std::string_view file, std::string_view reason) {
    throw DataError(fmt::format("{}: {}", file, reason));
}

/// Hands every text or key that is `sign` and a name to `replace`, with that name.
template <class Replace>
void Substitute(Json& json, char sign, const Replace& replace) {
    if (json.IsArray()) {
        for (Json& item : json.Items()) Substitute(item, sign, replace);
    } else if (json.IsObject()) {
        // Keys may change as well as values, so the members are rebuilt in their order instead of
        // being edited in place.
        Json::MemberMap members;
        for (auto& [key, member] : json.Members()) {
            Json name = key;
            Substitute(name, sign, replace);
            Substitute(member, sign, replace);
            members.Set(name.AsString(), std::move(member));
        }
        json = std::move(members);
    } else if (const std::string& text = json.AsString(); text.size() > 1 && text[0] == sign && std::isalpha(text[1] & 0x7F)) {
        // The text is replaced as a whole, by a value of any kind, and the result is not searched
        // again in this pass. A sign further inside a text, or one before a digit, stays as it is.
        json = replace(text.substr(1));
    }
}

// Lists are replaced whole; objects merge. {"x": 1, "y": 2} overlaid with {"y": null, "z": 3}
// gives {"x": 1, "z": 3}. An object that has no counterpart is copied as it stands, nulls
// included.
void MergeMember(Json& target, const std::string& key, const Json& value) {
    if (value.IsNull()) {
        target.Erase(key);
    } else if (Json* old = target.Find(key); old && old->IsObject() && value.IsObject()) {
        for (const auto& [name, member] : value.Members()) MergeMember(*old, name, member);
    } else {
        target[key] = value;
    }
}

/// The child, or by a path the descendant, among the first `count` children.
Json* FindChild(Json& node, std::string_view path, std::size_t count = SIZE_MAX) {
    Json* children = node.Find("children");
    if (!children || path.empty()) return nullptr;
    const auto slash = path.find('/');
    // The limit holds for this level; further down all children count. For "arm/hand" the first
    // child named "arm" decides, and a later "arm" is not tried.
    for (Json& child : children->Items()) {
        if (count-- == 0) break;
        if (std::as_const(child)["name"].AsString() != path.substr(0, slash)) continue;
        return slash == path.npos ? &child : FindChild(child, path.substr(slash + 1));
    }
    return nullptr;
}

// Runs after all overrides of a node, so that the list does not shrink while children are still
// being matched by position and name.
void DropRemovedChildren(Json& node) {
    Json* children = node.Find("children");
    if (!children) return;
    std::erase_if(children->Items(), [](const Json& child) { return child["remove"].AsBool(); });
    for (Json& child : children->Items()) DropRemovedChildren(child);
}

}  // namespace

const Json& Documents::Theme() {
    // Null means not yet read. A missing file becomes an empty object, which keeps it from being
    // looked for again. Signs within the theme itself are not replaced.
    if (m_theme.IsNull()) m_theme = m_files.Has(kThemeFile) ? m_files.ReadJson(kThemeFile) : Json::Object();
    return m_theme;
}

void Documents::ApplyTheme(Json& json, const std::string& file) {
    Substitute(json, '@', [&](const std::string& name) {
        const Json* value = Theme().Find(name);
        if (!value) Fail(file, fmt::format("the theme has no \"{}\"", name));
        return *value;
    });
}

Json Documents::Read(const std::string& file) {
    Json json = m_files.ReadJson(file);
    if (!json.IsObject()) Fail(file, "expected an object");
    ApplyTheme(json, file);
    return json;
}

const Json& Documents::Parsed(const std::string& file) {
    if (const auto known = m_parsed.find(file); known != m_parsed.end()) return known->second;
    // The right side is evaluated first, so a file that fails to read leaves no empty entry
    // behind.
    return m_parsed[file] = Read(file);
}

Json Documents::Expand(Json document, const std::string& name) {
    ApplyTheme(document, name);
    return ExpandNode(document, name, 0);
}

Json Documents::ExpandFile(const std::string& file, const Json& arguments, int depth, bool keepsParse) {
    if (depth > kDeepestBase) Fail(file, "it is its own base");
    // This is a copy: erasing "params" and substituting below must not alter the kept parse.
    Json document = keepsParse || m_parsed.contains(file) ? Parsed(file) : Read(file);
    Json parameters = std::as_const(document)["params"];
    document.Erase("params");

    Json forBase = Json::Object();
    // Arguments that the file does not declare are meant for its base. With "params" {"size": 1}
    // and arguments {"size": 2, "tint": "red"}, "$size" becomes 2 and "tint" travels on.
    for (const auto& [name, value] : arguments.Members()) (parameters.Find(name) ? parameters : forBase)[name] = value;
    if (parameters.IsObject()) {
        Substitute(document, '$', [&](const std::string& name) {
            if (!parameters.Find(name)) Fail(file, fmt::format("unknown parameter \"{}\"", name));
            return parameters[name];
        });
    }
    // Done after the substitution, so passed values are not searched for this file's parameters.
    // They win over the same names in the file's own "with".
    for (const auto& [name, value] : forBase.Members()) {
        if (!document.Find("base")) Fail(file, fmt::format("unknown parameter \"{}\"", name));
        document["with"][name] = value;
    }
    return ExpandNode(document, file, depth);
}

Json Documents::ExpandNode(const Json& node, const std::string& file, int depth) {
    Json expanded = Json::Object();
    if (node["base"].IsString()) {
        const std::string base = fmt::format("resources/{}.json", node["base"].AsString());
        if (!m_parsed.contains(base) && !m_files.Has(base)) Fail(file, fmt::format("there is no base {}", node["base"].Dump()));
        expanded = ExpandFile(base, node["with"], depth + 1, true);
    } else if (node.Find("with")) {
        Fail(file, "\"with\" needs a \"base\"");
    }
    Override(expanded, node, file, depth);
    DropRemovedChildren(expanded);
    return expanded;
}

void Documents::Override(Json& target, const Json& node, const std::string& file, int depth) {
    for (const auto& [key, value] : node.Members()) {
        if (key == "children") {
            OverrideChildren(target, value, file, depth);
        } else if (key != "with" && !(key == "base" && value.IsString())) {
            MergeMember(target, key, value);
        }
    }
}

void Documents::OverrideChildren(Json& target, const Json& children, const std::string& file, int depth) {
    if (!target.Find("children")) target["children"] = Json::Array();
    // Counted before anything is added, so new children are not matched by later entries of this
    // list: two new ones of the same name both stay.
    const std::size_t inherited = target["children"].Items().size();
    for (const Json& child : children.Items()) {
        const std::string& path = child["name"].AsString();
        if (Json* old = FindChild(target, path, inherited)) {
            // The override's name may be a path such as "arm/hand" and would overwrite the plain
            // "hand", so the old name is put back afterwards.
            const Json name = (*old)["name"];
            // A child with its own "base" replaces the inherited one entirely; without it, the two
            // are merged.
            if (child.Find("base") || child.Find("with")) {
                *old = ExpandNode(child, file, depth);
            } else {
                Override(*old, child, file, depth);
            }
            (*old)["name"] = name;
        } else if (path.find('/') != path.npos) {
            Fail(file, fmt::format("there is no inherited child \"{}\"", path));
        } else {
            target["children"].Push(ExpandNode(child, file, depth));
        }
    }
}

}  // namespace Engine
