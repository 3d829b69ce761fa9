#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "app/app.h"
#include "engine/inject/container.h"
#include "runner/log_watch.h"
#include "support/engine_temporary_folder.h"

namespace Testing {

/// A step of a scenario that did not hold.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on a virtual clock, with a data folder of its own that survives a restart.
class Playthrough {
public:
    static constexpr float kPatience = 30;  ///< Virtual seconds that a wait lasts unless it is told otherwise.

    Playthrough();
    ~Playthrough();

    /// Starts the game with `options` when it is first asked for.
    Orv::App& Game();
    bool IsRunning() const { return m_app != nullptr; }

    /// Ends the game; the next use starts it again, with the same files and a date that goes on.
    void Quit();

    /// A service of the active scene or the project.
    template <class T>
    T& Get() {
        Game();
        return Engine::Container::Active().Get<T>();
    }

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// False when the condition does not come true in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = kPatience);

    /// Plays scenario lines. A step that fails, or an error in the log, throws a `StepFailure` that names the line.
    void Play(std::string_view script);

    Orv::AppOptions options;
    /// Where `shot` steps put their pictures; with none, they take none. BRAKMOOR_SHOTS gives the default.
    std::filesystem::path shotFolder;
    /// A scenario that plays on one seed, since it never fights, fails once the game goes into a battle.
    bool refusesBattle = false;
    LogWatch log;
    std::map<std::string, std::int64_t> notes;  ///< What one step keeps for a later one.
    /// Runs before each frame: for steps that go on in the background, such as holding an aim.
    Engine::Signal<> beforeFrame;

private:
    void PlayLine(std::string_view line);
    void RejectErrors() const;

    TemporaryFolder m_folder;
    std::unique_ptr<Orv::App> m_app;
};

}  // namespace Testing
