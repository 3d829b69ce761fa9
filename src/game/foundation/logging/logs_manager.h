#pragma once

#include <deque>

#include "engine/core/reactive.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

/// The settings of one log channel. Its name is also the identifier of its logger.
struct ChannelOptions {
    ChannelOptions(std::string name, Logger::LogLevel level, Color color, bool useColor = true)
        : name(std::move(name)), level(level), useColor(useColor), color(color) {}

    std::string name;
    Reactive<Logger::LogLevel> level;
    Reactive<bool> useColor;
    Reactive<Color> color;
};

/// The log channels, whose levels can be changed while the game runs.
class LogsManager final : public virtual Object {
public:
    /// Starts from the game's usual channels.
    LogsManager();
    /// Starts from these, and adds the standard channels that they lack.
    explicit LogsManager(std::deque<ChannelOptions> channels);

    std::deque<ChannelOptions>& Channels() { return m_channels; }
    /// Null for an unknown name.
    ChannelOptions* GetChannel(std::string_view name);

private:
    std::deque<ChannelOptions> m_channels;
};

/// The logger of one channel, which follows the channel's level.
class ChannelLogger final : public ILogger {
public:
    explicit ChannelLogger(const ChannelOptions& channel);

    bool IsEnabled(Logger::LogLevel level) const override { return level >= m_level; }

private:
    Logger::LogLevel m_level = Logger::LogLevel::Warning;
};

namespace LoggersInstaller {

/// Binds `LogsManager`, and an `ILogger` under each channel's name.
void InstallBindings(Container& services);

}  // namespace LoggersInstaller
}  // namespace Orv
