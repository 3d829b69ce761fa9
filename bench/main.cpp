// Plays seeded battles and prints a "name: value" line for each figure of the game's speed.

#include <chrono>
#include <numeric>

#include <sys/resource.h>

#include "engine/assets/checkout.h"
#include "engine/render/render_system.h"
#include "engine/storage/files.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/foundation/events/dispatcher.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/autopilot.h"
#include "runner/battle_hash.h"
#include "runner/firing_range.h"
#include "runner/playthrough.h"

namespace {

using namespace Orv;
using Testing::Playthrough;

constexpr int kFramesPerSecond = 60;
constexpr float kSecondsToFirstFight = 12;

/// Frames that each timed stretch takes. `--steps` plays every step of the set-ups and only a few of the timed frames, so that
/// the tests see the bench's steps hold without waiting for figures that they do not read.
struct Stretches {
    int logic = 40 * kFramesPerSecond;
    int drawn = 3 * kFramesPerSecond;
};

void Report(std::string_view name, double value) {
    fmt::print("{}: {:.4g}\n", name, value);
    std::fflush(stdout);
}

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// Writes a depot that has a second spawn point beside each of its own.
void WriteCrowdedDepot(const std::filesystem::path& folder) {
    Json depot = Json::Parse(ReadWholeFile(CheckoutFolder() / "data/scenes/Depot.json").value()).value();
    const auto spawns =
        std::ranges::find_if(depot["children"].Items(), [](const Json& node) { return node["name"] == "Spawns_T"; });
    for (Json& team : (*spawns)["children"].Items()) {
        for (Json point : std::vector(team["children"].Items())) {
            point["position"][0] = point["position"][0].AsFloat() + 1;
            team["children"].Push(std::move(point));
        }
    }
    WriteWholeFile(folder / "scenes/Depot.json", depot.Dump());
}

/// One frame of the fighting that is timed, in CPU milliseconds. It has a name of its own, so that a profiler can count only
/// these frames (`valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedFrame*'`).
[[gnu::noinline]] double TimedFrame(Playthrough& play) {
    const double start = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    play.RunFrames(1);
    return (SecondsOn(CLOCK_THREAD_CPUTIME_ID) - start) * 1000;
}

/// 40 seconds' fighting: the CPU time of each frame, in milliseconds and in rising order, and how the battle stood at the end.
struct LogicRun {
    std::vector<double> frames;
    std::uint64_t battleHash = 0;
};

LogicRun LogicFrames(int soldiers, const Stretches& stretches) {
    const Testing::TemporaryFolder overlay;
    WriteCrowdedDepot(overlay.Path());
    Playthrough play;
    play.options.overlays.push_back(overlay.Path());
    play.Play("skip to hangar");
    IGameData::Options().maxPlayers = soldiers;
    IGameData::Options().minBotCount = IGameData::Options().maxBotCount = soldiers - 1;
    play.Play("find battle");
    Testing::PickSoldier(play);
    // A crowd takes so long to spawn that the first fall before the last stand, and the start would wait for all to live at once.
    if (!play.RunUntil([&] { return play.Get<IPlayerListController>().BattleStarted(); }, 45))
        Dispatcher::Send(EventId::BattleStart, EventInfo_I(0), EventTargetType::ToAll);
    const Testing::Autopilot autopilot(play);
    play.RunSeconds(kSecondsToFirstFight);
    if (std::ssize(play.Get<IPlayerListInfo>().PlayersData()) != soldiers) throw std::runtime_error("The room did not fill");
    LogicRun run;
    while (std::ssize(run.frames) < stretches.logic) run.frames.push_back(TimedFrame(play));
    std::ranges::sort(run.frames);
    run.battleHash = Testing::BattleHash(play);
    return run;
}

void MeasureLogic(const Stretches& stretches) {
    const LogicRun ten = LogicFrames(10, stretches);
    Report("logic_ms_per_frame", Mean(ten.frames));
    Report("logic_ms_p99", ten.frames[ten.frames.size() * 99 / 100]);
    fmt::print("battle_hash: {:016x}\n", ten.battleHash);
    Report("logic_growth_30", Mean(LogicFrames(30, stretches).frames) / Mean(ten.frames));
}

/// Draws every tenth frame of half a minute's fighting.
void MeasureDrawing(std::string_view name, QualitySettingLevel level, const Stretches& stretches) {
    Playthrough play;
    play.options.windowSize = {1280, 720};
    play.Play("skip to hangar");
    play.Get<IOptions>().Reaction(Message::UISettingChange,
                                  {SettingsTabs::Graphics, GameSettingsParameter::Quality, static_cast<int>(level)});
    play.Play("enter battle");
    auto& render = System<RenderSystem>();
    if (render.quality.level != static_cast<int>(level)) throw std::runtime_error("The quality was not set");
    const Testing::Autopilot autopilot(play);
    render.Draw();
    std::vector<double> seconds, calls, triangles;
    while (std::ssize(seconds) < stretches.drawn) {
        play.RunFrames(9);
        const double start = SecondsOn(CLOCK_MONOTONIC);
        play.RunFrames(1);
        render.Draw();
        seconds.push_back(SecondsOn(CLOCK_MONOTONIC) - start);
        calls.push_back(render.Stats().drawCalls);
        triangles.push_back(render.Stats().triangles);
    }
    Report(fmt::format("fps_720p_{}", name), 1 / Mean(seconds));
    Report(fmt::format("triangles_{}", name), Mean(triangles));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    if (level != QualitySettingLevel::High) return Report(fmt::format("peak_rss_mb_{}", name), peakMegabytes);
    Report("draw_calls", Mean(calls));
    Report("peak_rss_mb", peakMegabytes);
}

/// How long a player would wait for `action`: no frame is shorter than the screen's, and slow ones count whole.
double SecondsToSee(Playthrough& play, const std::function<void()>& action) {
    double total = 0;
    double last = SecondsOn(CLOCK_MONOTONIC);
    const Object stopwatch;
    play.beforeFrame.Subscribe(stopwatch, [&] {
        const double now = SecondsOn(CLOCK_MONOTONIC);
        total += std::max(now - std::exchange(last, now), 1.0 / kFramesPerSecond);
    });
    action();
    return total + SecondsOn(CLOCK_MONOTONIC) - last;
}

void MeasureWaits() {
    Playthrough play;
    // The new player takes the day's bonus at his second launch, so that the start measured below goes straight to the hangar.
    play.Play("include new_player\n restart\n wait text \"Click to start\"\n click Loader\n wait window DailyBonus\n wait 1\n"
              " click \"Collect\"\n wait no window DailyBonus\n wait window Hangar\n wait 1");
    play.Quit();
    Report("launch_to_hangar_s", SecondsToSee(play, [&] {
               play.Game();
               play.Play("wait text \"Click to start\"\nclick Loader\nwait window Hangar");
               System<RenderSystem>().Draw();
           }));
    play.Play("click Hangar/Battle\n wait 0.6\n click \"Find a battle\"");
    if (!play.RunUntil([] { return KelGUI::WindowExists(KelWindow::MapLoader); }))
        throw std::runtime_error("The map loader did not appear");
    Report("map_load_s", SecondsToSee(play, [&] {
               play.Play("wait window UnitSelection");
               System<RenderSystem>().Draw();
           }));
}

}  // namespace

/// Measures one group of figures, so that each has a process of its own.
int main(int argc, char** argv) try {
    const bool isSteps = argc == 3 && std::string_view(argv[1]) == "--steps";
    const Stretches stretches = isSteps ? Stretches{.logic = 10, .drawn = 2} : Stretches{};
    const std::string_view group = argc == 2 || isSteps ? argv[argc - 1] : "";
    if (group == "logic") {
        MeasureLogic(stretches);
    } else if (group == "low" || group == "high") {
        MeasureDrawing(group, group == "low" ? QualitySettingLevel::Low : QualitySettingLevel::High, stretches);
    } else if (group == "waits") {
        MeasureWaits();
    } else {
        throw std::runtime_error("Usage: brakmoor-bench [--steps] logic|low|high|waits");
    }
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
