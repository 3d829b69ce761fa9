#pragma once

#include "engine/event_log/log_event.h"
#include "game/foundation/logging/console_theme.h"

namespace Tamric::Logger {

using namespace Engine::EventLog;

/// Writes the values of log events in the styles of a theme.
class ThemedValueFormatter {
public:
    virtual ~ThemedValueFormatter() = default;

    /// The JSON formatter when a placeholder's format holds a 'j', else the display formatter.
    static const ThemedValueFormatter& For(std::string_view format);

    /// With `literalTopLevel` a scalar is written in display form by either formatter.
    void Format(const PropertyValue& value, ThemedText& output, std::string_view format = {}, bool literalTopLevel = false) const;

private:
    virtual void WriteScalar(const Scalar& scalar, ThemedText& output, std::string_view format) const = 0;
    virtual void WriteStructure(const Structure& structure, ThemedText& output) const = 0;
    /// Writes a dictionary key and what stands between it and its value.
    virtual void WriteKey(const Scalar& key, ThemedText& output) const = 0;
};

/// Writes a message with its placeholders filled. A `format` with an 'l' leaves texts unquoted, and one with a 'j' writes JSON.
void RenderMessage(const MessageTemplate& message, const Properties& properties, ThemedText& output,
                   std::string_view format = {});

}  // namespace Tamric::Logger
