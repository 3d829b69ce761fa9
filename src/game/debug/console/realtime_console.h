#pragma once

#include <filesystem>

#include "engine/core/signal.h"
#include "engine/input/key.h"
#include "game/debug/console/console_history.h"
#include "game/debug/console/realtime_debug.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/i_console.h"

namespace Engine {
class World;
class Window;
class Input;
class DebugGui;
}  // namespace Engine

namespace Orv {

/// Shows the log and takes commands. A key opens and closes it, or four fingers held on the screen.
class RealtimeConsole final : public MonoSenderBase, public IConsole {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// Opens or closes it, at most once a frame.
    void Switch();
    /// Runs the typed command, if there is one.
    void Check();
    void Draw(DebugGui& gui);

    bool IsOpen() const { return m_isOpen; }
    const std::string& TypedText() const { return m_typed; }
    const ConsoleHistory& History() const { return m_history; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void FollowTouches();
    void ResetInput();
    void RunCommand(const std::string& line);
    void HandleKeys();
    void CollectHints();
    void DrawHints(DebugGui& gui, Vec2 screen) const;

    bool m_debug = true;                ///< Takes the engine's log, and logs its own doings.
    float m_hintHeight = 16;            ///< Pixels, like the next.
    float m_hintHeightAdditional = 25;  ///< Pixels.
    std::string m_version = "0.1";
    bool m_showLogsInConsole = true;
    std::string m_logFile;  ///< In the player's data folder; the product's name with ".log" when empty.
    Key m_openButton = Key::BackQuote;
    float m_timeForTouchOpenConsole = 2;  ///< Seconds.

    bool m_isOpen = false;
    std::int64_t m_switchedInFrame = -1;
    std::optional<float> m_touchDeadline;  ///< Unscaled seconds; infinite once this hold has switched the console.
    std::string m_typed;
    std::vector<std::string> m_hints;
    int m_highlightedHint = -1;
    ConsoleHistory m_history;
    std::unique_ptr<RealtimeDebug> m_log;
    Subscription m_drawing;

    std::filesystem::path m_dataFolder;
    ISubscriber* m_ui = nullptr;
    ISubscriber* m_input = nullptr;
    Input* m_keys = nullptr;
    Window* m_window = nullptr;
    World* m_world = nullptr;  ///< Makes the debug overlay when the console first opens.
};

}  // namespace Orv
