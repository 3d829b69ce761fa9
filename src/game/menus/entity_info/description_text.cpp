/*
 * Puts live numbers into a description. ParseDescriptionText finds the placeholders and copies the
 * text between them, Read turns the inside of one into a value with the text before and after it,
 * and Replace applies sign, percentage and colour. The values come from the two callbacks of
 * DescriptionSources, so nothing here knows the shown item.
 */
#include "game/menus/entity_info/description_text.h"

#include "engine/core/regex.h"
#include "engine/core/text.h"
#include "game/foundation/helpers/rich_text.h"

namespace Orv {
namespace {

const Regex kPlaceholder(R"(\{([^\}]+)\})");
const Regex kBuffForm(R"((.*)B(\d*)P(\d*)(.*))");
const Regex kParameterForm(R"((.*)P(\d*)(.*))");

/// The engine's own test of colour equality.
bool IsWhite(Color color) {
    const auto square = [](float channel) { return (channel - 1) * (channel - 1); };
    return square(color.r) + square(color.g) + square(color.b) + square(color.a) < 9.99999944e-11f;
}

struct Reading {
    float value = 0;
    std::string prefix;
    std::string suffix;
};

std::optional<Reading> Read(const std::string& inner, const DescriptionSources& sources) {
    // A 'B' anywhere inside selects the buff form: "B5P2%" gives buff 5, setting 2 and the suffix
    // "%". Without one, "-P18" gives the prefix "-" and setting 18.
    if (inner.find('B') != std::string::npos) {
        const auto match = kBuffForm.Match(inner);
        const std::optional<int> buff = match ? ParseInt(match->groups[2]) : std::nullopt;
        const std::optional<int> setting = match ? ParseInt(match->groups[3]) : std::nullopt;
        if (!buff || !setting) return std::nullopt;
        const std::optional<float> value = sources.buffParameter(*buff, static_cast<Setting>(*setting));
        if (!value) {
            Log::Warning("A description names buff {}, which the catalogue does not have", *buff);
            return std::nullopt;
        }
        return Reading{*value, match->groups[1], match->groups[4]};
    }
    const auto match = kParameterForm.Match(inner);
    const std::optional<int> setting = match ? ParseInt(match->groups[2]) : std::nullopt;
    if (!setting) return std::nullopt;
    return Reading{sources.parameter(static_cast<Setting>(*setting)), match->groups[1], match->groups[3]};
}

std::string Replace(const RegexMatch& placeholder, const DescriptionSources& sources) {
    std::optional<Reading> reading = Read(placeholder.groups[1], sources);
    if (!reading) return placeholder.groups[0];
    const bool isPercent = reading->suffix.find('%') != std::string::npos;
    // The signs around the name decide the figure: for "{-P18%}" a value of 0.2 becomes -0.2 and
    // then -20.
    if (reading->prefix.find('-') != std::string::npos) reading->value = -reading->value;
    if (isPercent) reading->value *= 100;
    std::string number = Format("{0}", reading->value);
    if (IsWhite(sources.numbersColor)) return number;
    return ExtensionMethods::ToHexTag(sources.numbersColor) + number + (isPercent ? "%" : "") + "</color>";
}

}  // namespace

std::string ParseDescriptionText(const std::string& text, const DescriptionSources& sources) {
    std::string result;
    std::size_t done = 0;
    for (const RegexMatch& placeholder : kPlaceholder.Matches(text)) {
        // In "Deals {P2} damage" the placeholder is at 6 and 4 long, so "Deals " is copied first
        // and done moves to 10, where the rest begins.
        result.append(text, done, placeholder.offset - done);
        result += Replace(placeholder, sources);
        done = placeholder.offset + placeholder.groups[0].size();
    }
    return result + text.substr(done);
}

}  // namespace Orv
