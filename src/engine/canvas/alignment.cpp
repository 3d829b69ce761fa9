/*
 * Looks up a name in a fixed table of fractions, so "top" gives {0.5, 1}; names must match
 * exactly.
 */
#include "engine/canvas/alignment.h"

#include "engine/assets/fields.h"

namespace Engine {

Vec2 ReadAlignment(Fields& fields, std::string_view name, Vec2 fallback) {
    static const std::pair<std::string_view, Vec2> kSides[] = {
        {"top-left", {0, 1}}, {"top", {0.5f, 1}},      {"top-right", {1, 1}}, {"left", {0, 0.5f}},      {"center", {0.5f, 0.5f}},
        {"right", {1, 0.5f}}, {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}}, {"bottom-right", {1, 0}},
    };
    std::string side;
    // The fallback serves a field without a value. An unknown name goes to Fail, which must not
    // return, as no result follows it.
    if (!fields.Optional(name, side)) return fallback;
    for (const auto& [known, fractions] : kSides) {
        if (known == side) return fractions;
    }
    fields.Fail(fmt::format("'{}' is '{}', which is no side or corner such as 'top', 'center' or 'bottom-left'", name, side));
}

}  // namespace Engine
