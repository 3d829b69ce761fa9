/*
 * Turns the values of log events into styled text, in a display form for people or as JSON.
 * `RenderMessage` walks a template's tokens, finds each one's property, and lets `For` choose one
 * of two shared, stateless formatters. `Format` then branches on the shape of the value and
 * recurses into lists, structures and dictionaries, leaving scalars, structures and keys to the
 * chosen formatter. Each filled placeholder is built in a buffer of its own before it reaches the
 * output, so that it can be padded as a whole.
 */
#include "game/foundation/logging/themed_value_formatter.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Tamric::Logger {
namespace {

using Style = ConsoleThemeStyle;

std::string Quoted(std::string_view text) {
    return Engine::Json(text).Dump();
}

template <class... Kinds>
bool Holds(const Scalar& scalar) {
    return (std::holds_alternative<Kinds>(scalar) || ...);
}

// What none of the tests name, a `char32_t` for one, ends as the plain `Scalar` style.
Style StyleOf(const Scalar& scalar) {
    if (Holds<std::monostate>(scalar)) return Style::Null;
    if (Holds<std::string>(scalar)) return Style::String;
    if (Holds<std::int64_t, double, Engine::Decimal>(scalar)) return Style::Number;
    return Holds<bool>(scalar) ? Style::Boolean : Style::Scalar;
}

// The first character of `brackets` opens the list and the rest closes it, so an empty list still
// gives both, as in "{}".
void WriteList(ThemedText& output, std::string_view brackets, const auto& items, auto writeItem) {
    output.Write(Style::TertiaryText, brackets.substr(0, 1));
    bool first = true;
    for (const auto& item : items) {
        // `std::exchange` hands back the old flag: true for the first item, which gets no comma
        // before it, and false from then on.
        if (!std::exchange(first, false)) output.Write(Style::TertiaryText, ", ");
        writeItem(item);
    }
    output.Write(Style::TertiaryText, brackets.substr(1));
}

void WriteDisplayScalar(const Scalar& scalar, ThemedText& output, std::string_view format) {
    std::string text = ScalarText(scalar, format);
    // Only a format of exactly "l" leaves a string bare. A character keeps its single quotes under
    // any format.
    if (Holds<std::string>(scalar) && format != "l") text = Quoted(text);
    if (Holds<char32_t>(scalar)) text = "'" + text + "'";
    output.Write(StyleOf(scalar), text);
}

/// Writes values for people to read.
class ThemedDisplayValueFormatter final : public ThemedValueFormatter {
    void WriteScalar(const Scalar& scalar, ThemedText& output, std::string_view format) const override {
        WriteDisplayScalar(scalar, output, format);
    }

    void WriteStructure(const Structure& structure, ThemedText& output) const override {
        if (!structure.typeTag.empty()) {
            output.Write(Style::Name, structure.typeTag);
            output.Write(" ");
        }
        WriteList(output, "{}", structure.members, [&](const auto& member) {
            output.Write(Style::Name, member.first);
            output.Write(Style::TertiaryText, "=");
            // Members are formatted without a format, so a string inside a structure is quoted
            // even in a literal message.
            Format(member.second, output);
        });
    }

    void WriteKey(const Scalar& key, ThemedText& output) const override {
        // The key is rendered apart and then written under the `String` style whatever its type:
        // the number 7 gives [7]= and the string a gives ["a"]=.
        ThemedText text = output.Buffer();
        WriteDisplayScalar(key, text, {});
        output.Write(Style::TertiaryText, "[");
        output.Write(Style::String, text);
        output.Write(Style::TertiaryText, "]=");
    }
};

/// Writes values as JSON.
class ThemedJsonValueFormatter final : public ThemedValueFormatter {
    static std::string JsonText(const Scalar& scalar) {
        if (const auto* flag = std::get_if<bool>(&scalar)) return *flag ? "true" : "false";
        // JSON has no NaN or infinity, so such doubles fall through to the last line and are
        // written as quoted text.
        if (const auto* number = std::get_if<double>(&scalar); number && std::isfinite(*number))
            return fmt::format("{}", *number);
        if (Holds<std::monostate, std::int64_t, Engine::Decimal>(scalar)) return ScalarText(scalar);
        return Quoted(ScalarText(scalar, "yyyy-MM-ddTHH:mm:ss.fff0000zzz"));
    }

    // JSON names must be strings, so a dictionary key of 7 is written as "7".
    static void WriteName(Style style, std::string_view name, ThemedText& output) {
        output.Write(style, Quoted(name));
        output.Write(Style::TertiaryText, ": ");
    }

    void WriteScalar(const Scalar& scalar, ThemedText& output, std::string_view) const override {
        output.Write(StyleOf(scalar), JsonText(scalar));
    }

    void WriteStructure(const Structure& structure, ThemedText& output) const override {
        // The type tag is written as one more member, which takes a copy because the structure is
        // const.
        Properties members = structure.members;
        if (!structure.typeTag.empty()) members.Set("$type", structure.typeTag);
        WriteList(output, "{}", members, [&](const auto& member) {
            WriteName(Style::Name, member.first, output);
            Format(member.second, output);
        });
    }

    void WriteKey(const Scalar& key, ThemedText& output) const override {
        // A null or string key keeps its own style; every other key, numbers included, takes
        // `Scalar`.
        WriteName(Holds<std::monostate, std::string>(key) ? StyleOf(key) : Style::Scalar, ScalarText(key), output);
    }
};

}  // namespace

const ThemedValueFormatter& ThemedValueFormatter::For(std::string_view format) {
    static const ThemedDisplayValueFormatter display;
    static const ThemedJsonValueFormatter json;
    if (Engine::Contains(format, "j")) return json;
    return display;
}

// Neither `format` nor `literalTopLevel` is handed down to elements, members or entries: they
// govern a scalar at the top and nothing nested. The last branch takes whatever is left for a
// `Dictionary`, and `std::get` would throw on another alternative.
void ThemedValueFormatter::Format(const PropertyValue& value, ThemedText& output, std::string_view format,
                                  bool literalTopLevel) const {
    if (const auto* scalar = std::get_if<Scalar>(&value.data)) {
        literalTopLevel ? WriteDisplayScalar(*scalar, output, format) : WriteScalar(*scalar, output, format);
    } else if (const auto* sequence = std::get_if<Sequence>(&value.data)) {
        WriteList(output, "[]", sequence->elements, [&](const PropertyValue& element) { Format(element, output); });
    } else if (const auto* structure = std::get_if<Structure>(&value.data)) {
        WriteStructure(*structure, output);
    } else {
        WriteList(output, "{}", std::get<Dictionary>(value.data).entries, [&](const auto& entry) {
            WriteKey(entry.first, output);
            Format(entry.second, output);
        });
    }
}

void RenderMessage(const MessageTemplate& message, const Properties& properties, ThemedText& output, std::string_view format) {
    const bool isLiteral = Engine::Contains(format, "l");
    for (const Token& token : message.Tokens()) {
        const PropertyValue* value = properties.Find(token.name);
        if (!value) {
            // A placeholder without a property shows its own source text in the `Invalid` style,
            // so the gap can be seen in the log.
            output.Write(token.IsPlaceholder() ? Style::Invalid : Style::Text, token.text);
            continue;
        }
        ThemedText text = output.Buffer();
        // The message's `format` selects the formatter, while the placeholder's own format shapes
        // the value, unless a literal message meets a value with a `Text()`, which gets "l"
        // instead.
        ThemedValueFormatter::For(format).Format(*value, text, isLiteral && value->Text() ? "l" : token.format, isLiteral);
        output.WritePadded(text, token.alignment);
    }
}

}  // namespace Tamric::Logger
