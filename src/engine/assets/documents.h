#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/data_folder.h"

namespace Engine {

/// Turns authored JSON into plain JSON, by working out what it borrows from other files:
/// - "@name" is a value of the theme;
/// - "base" names a resource to start from. Objects are merged and null removes a member. A child with the name (or path) of
///   an inherited one changes it, or drops it with "remove"; other children are added;
/// - "params" declares values that the file uses as "$name" and that "with", beside a "base", sets.
class Documents {
public:
    explicit Documents(const DataFolder& files) : m_files(files) {}

    /// `file` is a path in the data folder, with its ending.
    Json Load(const std::string& file) { return ExpandFile(file, Json(), 0, true); }
    /// The same for a file that the caller reads once and keeps what it makes of it: the file's own parse is not kept for
    /// another load, unless it is kept already, but those of the files that it builds on are.
    Json LoadOnce(const std::string& file) { return ExpandFile(file, Json(), 0, false); }

    /// The same for JSON that is in no file; `name` stands in errors.
    Json Expand(Json document, const std::string& name);

    const Json& Theme();

private:
    /// The file as authored, with the theme's values in; `Parsed` keeps it for the next time.
    Json Read(const std::string& file);
    const Json& Parsed(const std::string& file);
    void ApplyTheme(Json& json, const std::string& file);
    Json ExpandFile(const std::string& file, const Json& arguments, int depth, bool keepsParse);
    Json ExpandNode(const Json& node, const std::string& file, int depth);
    void Override(Json& target, const Json& node, const std::string& file, int depth);
    void OverrideChildren(Json& target, const Json& children, const std::string& file, int depth);

    const DataFolder& m_files;
    std::unordered_map<std::string, Json> m_parsed;
    Json m_theme;
};

}  // namespace Engine
