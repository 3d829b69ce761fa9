/*
 * Decides whether a UI log line is written, then formats and colors it. A line first passes
 * Listening, which looks at the level and source switches; only then does Output build the text,
 * hold it against the force, filter and ignore lists and write it to the engine log. The settings
 * sit in KelSharedState, and lines are dropped until GetInstance has loaded them there.
 */
#include "game/ui_framework/tools/kel_debug.h"

#include "engine/assets/fields.h"
#include "engine/storage/key_value_store.h"
#include "game/foundation/helpers/rich_text.h"
#include "game/ui_framework/core/kel_shared_state.h"
#include "game/ui_framework/core/kel_view.h"

namespace Orv {
namespace {

constexpr auto kPathKey = "KelDebugPath";
constexpr auto kDefaultPath = "Entities/UI/KelDebug";
constexpr std::size_t kMostValues = 10;

/// Whether every brace is doubled or belongs to a field for which there is a value.
bool CanFill(std::string_view format, std::span<const FormatArgument> values) {
    const std::vector<FormatArgument> blanks(values.size(), FormatArgument(""));
    // Blanks stand in for the values so that braces inside real values don't count. With one
    // value, "{0} {1}" leaves {1} behind and fails.
    return FormatList(Replace(Replace(format, "{{", ""), "}}", ""), blanks).find_first_of("{}") == std::string::npos;
}

std::string FormatMessage(std::string_view format, std::span<const FormatArgument> values) {
    constexpr auto kBroken = "KelDebug format exception";
    // Without values the format is written as it is, so single braces in it do no harm and doubled
    // ones stay doubled.
    if (values.empty()) return std::string(format);
    if (values.size() > kMostValues) {
        Log::Error("Unsupported number of params: {}", values.size());
        return {};
    }
    if (CanFill(format, values)) return FormatList(format, values);
    // Carries no values, so FormatMessage returns it at once and cannot call itself without end.
    KelDebug::Error(KelDebug::Source::Core, kBroken);
    return kBroken;
}

std::string Colored(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", ExtensionMethods::ToHex(color), text);
}

}  // namespace

void KelDebug::Item::Describe(Fields& fields) {
    fields.Optional("enabled", enabled);
    fields.Optional("color", color);
}

void KelDebug::Describe(Fields& fields) {
    fields.Optional("enabled", enabled);
    fields.Optional("force", force);
    fields.Optional("filter", filter);
    fields.Optional("ignore", ignore);
    fields.Optional("mainColor", mainColor);
    fields.Optional("contextColor", contextColor);
    fields.Optional("alwaysShowWarnings", alwaysShowWarnings);
    fields.Optional("alwaysShowErrors", alwaysShowErrors);
    fields.Optional("items", items);
}

// The accessor itself: the UI's debug settings, which its static log members read.
KelDebug* KelDebug::GetInstance() {
    auto& instance = KelSharedState::Get().debug;
    if (instance) return instance.get();
    // The UI's debug settings load once for its static members, which no container reaches.
    World& world = World::Current();
    const auto* store = world.Find<KeyValueStore>();
    const std::string path = store ? store->GetString(kPathKey, kDefaultPath) : kDefaultPath;
    // A failed load leaves the pointer null, so the next call tries again.
    instance = world.GetResources().TryLoad<KelDebug>(path);
    if (!instance) {
        Error(Source::Core, "You need to setup KelDebug.asset");
        return nullptr;
    }
    // Engine::Log is spelled out because plain Log means the static member in here.
    Engine::Log::Info("KelDebug instance loaded at path: {}", path);
    Log(Source::Core, "KelDebug instance loaded at path: {0}", path);
    return instance.get();
}

bool KelDebug::HasFilter() const {
    // Blank entries don't count, so a list of nothing but empty strings filters nothing.
    return !std::ranges::all_of(filter, &std::string::empty);
}

bool KelDebug::AlwaysShows(LogLevel level) const {
    return level == LogLevel::Error ? alwaysShowErrors : level == LogLevel::Warning && alwaysShowWarnings;
}

const KelDebug* KelDebug::Listening(const Origin& origin) {
    // Reads the pointer directly and not through GetInstance, which itself logs and would load the
    // asset for a mere log line.
    const KelDebug* log = KelSharedState::Get().debug.get();
    // With the log off, a line that names a view is dropped even at a level that is always shown;
    // one without a view can still get through by AlwaysShows.
    if (!log || (origin.view && !log->enabled)) return nullptr;
    return log->AlwaysShows(origin.level) || (log->enabled && log->items.ValueOr(origin.source, {}).enabled) ? log : nullptr;
}

bool KelDebug::Passes(std::string_view text, std::string_view viewId) const {
    const auto occurs = [&](const std::string& part) { return Contains(text, part) || Contains(viewId, part); };
    const auto matches = [&](const std::string& entry) { return !entry.empty() && occurs(entry); };
    // With filter "Shop" and ignore "Hover", the text "Hover in Shop" is dropped, as ignore wins
    // over filter; with the force marker in it, it passes.
    return occurs(force) || ((!HasFilter() || std::ranges::any_of(filter, matches)) && std::ranges::none_of(ignore, matches));
}

void KelDebug::Output(const Origin& origin, std::string_view format, std::span<const FormatArgument> values) const {
    // Built before the check because the lists are matched against the finished text, values
    // included.
    const std::string text = FormatMessage(format, values);
    if (!AlwaysShows(origin.level) && !Passes(text, origin.view ? origin.view->ID() : "")) return;

    const std::string tag = Colored(fmt::format("Kel{}: ", origin.source), mainColor);
    const std::string body = Colored(text, items.ValueOr(origin.source, {}).color);
    const std::string line =
        origin.view ? fmt::format("{} {} {}", tag, body, Colored(origin.view->ID(), contextColor)) : tag + body;
    // The marker only serves to let the line through, so it is cut from what is written.
    Engine::Log::Write(origin.level, force.empty() ? line : Replace(line, force, ""));
}

}  // namespace Orv
