#pragma once

#include "game/foundation/logging/themed_value_formatter.h"

namespace Tamric::Logger {

/// Lays a log event out by a template. Level, NewLine, Exception, Message, Timestamp and Properties (those that nothing else
/// shows) are built in; any other placeholder names a property of the event.
class OutputTemplateRenderer {
public:
    OutputTemplateRenderer(const ConsoleTheme& theme, std::string_view outputTemplate)
        : m_theme(theme), m_template(outputTemplate) {}

    std::string Format(const LogEvent& event) const;

private:
    void Render(const Token& token, const LogEvent& event, ThemedText& output) const;
    void RenderProperties(const Token& token, const LogEvent& event, ThemedText& output) const;

    const ConsoleTheme& m_theme;
    MessageTemplate m_template;
};

/// The level's name by a format such as "u3": upper ('u'), lower ('w') or title case ('t'), and a width.
std::string GetLevelMoniker(Level level, std::string_view format);

}  // namespace Tamric::Logger
