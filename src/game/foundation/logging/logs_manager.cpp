/*
 * Holds the table of known log channels, builds the channel list from it and gives each channel a
 * logger. LogsManager owns the settings, and each ChannelLogger subscribes to the level of its
 * channel, so a change made in the manager reaches loggers that are already handed out.
 */
#include "game/foundation/logging/logs_manager.h"

#include "engine/inject/container.h"

namespace Orv {
namespace {

/// A channel that the game knows, with its colours as 0xRRGGBB.
struct KnownChannel {
    const char* name;
    std::optional<int> usualColor;     ///< None when it is not in the usual list.
    std::optional<int> standardColor;  ///< None when it is not added to a list that lacks it.
    Logger::LogLevel level = Logger::LogLevel::Warning;
};

// The two colours of a row serve different lists. "http" is black in the usual list, but 0xD28737
// when added to a list that lacks it.
constexpr KnownChannel kKnownChannels[] = {
    {"http", 0x000000, 0xD28737, Logger::LogLevel::Error},
    {"gameData", 0xFF00FF, 0xFF00FF, Logger::LogLevel::Error},
    {"input", 0xFFEB04, 0xFFEB04},
    {"options", 0x00FFFF, 0x00FFFF},
    {"camera", 0xFF00FF, 0xFF00FF},
    {"adsServices", 0xFF0000, 0xFFB9AF},
    {"chat", 0xFF0000, 0xFFB9AF},
    {"socials", 0x000000, 0x8AB800},
    {"bank", 0x000000, 0xB2B800},
    {"scenes", 0x000000, 0x82AFAF},
    {"vehicles", 0x00FF00, 0xEBFFA0},
    {"aiming", 0x000000, 0xEBDA6A},
    {"battle", 0x000000, 0xB4B4B4},
    {"tutor", 0x000000, 0xE1C88C},
    {"tasks", 0x000000, 0xE1C88C},
    {"clan", 0x000000, 0xE1C88C},
    {"buffs", 0x00FFFF, 0x00FFFF},
    {"matchmaker", 0x000000, std::nullopt},
    {"ping", 0x000000, std::nullopt},
    {"realtime", std::nullopt, 0xFF0000},
};

std::deque<ChannelOptions> UsualChannels() {
    std::deque<ChannelOptions> channels;
    for (const KnownChannel& known : kKnownChannels) {
        if (known.usualColor) channels.emplace_back(known.name, known.level, Color::FromHex(*known.usualColor));
    }
    return channels;
}

}  // namespace

LogsManager::LogsManager() : LogsManager(UsualChannels()) {}

// Channels that the caller passed win over the table, since a name already present is skipped.
// "matchmaker" and "ping" have no standard colour and are never added here, while "realtime"
// enters the usual list only through this loop.
LogsManager::LogsManager(std::deque<ChannelOptions> channels) : m_channels(std::move(channels)) {
    for (const KnownChannel& known : kKnownChannels) {
        if (known.standardColor && !GetChannel(known.name))
            m_channels.emplace_back(known.name, known.level, Color::FromHex(*known.standardColor));
    }
}

// The search is linear and exact in case. The pointer leads into the deque: appending at the end
// leaves it valid, but erasing that channel does not.
ChannelOptions* LogsManager::GetChannel(std::string_view name) {
    const auto channel = std::ranges::find(m_channels, name, &ChannelOptions::name);
    return channel == m_channels.end() ? nullptr : &*channel;
}

ChannelLogger::ChannelLogger(const ChannelOptions& channel) {
    // Keeps a copy of the level, so that IsEnabled is a mere comparison.
    channel.level.Subscribe(*this, [this](Logger::LogLevel level) { m_level = level; });
}

void LoggersInstaller::InstallBindings(Container& services) {
    const auto manager = std::make_shared<LogsManager>();
    services.Bind<LogsManager>().ToInstance(manager);
    // Loggers are made for the channels present now; one appended to the manager later gets no
    // binding from here.
    for (const ChannelOptions& channel : manager->Channels()) {
        services.Bind<ILogger>().WithId(channel.name).ToInstance(std::make_shared<ChannelLogger>(channel));
    }
}

}  // namespace Orv
