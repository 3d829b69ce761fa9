#include "runner/playthrough.h"

#include <cstdlib>

#include "engine/assets/checkout.h"
#include "engine/core/text.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "runner/steps.h"

namespace Testing {

using namespace Engine;

namespace {

/// BRAKMOOR_SEED lets the tests that play the game play it on another seed than the first.
std::uint64_t SeedOfTheRun() {
    const char* seed = std::getenv("BRAKMOOR_SEED");
    const auto parsed = seed ? ParseInt(seed) : std::nullopt;
    return parsed && *parsed > 0 ? static_cast<std::uint64_t>(*parsed) : 1;
}

/// The lines that the game writes at error level in the course of a battle, for the reports: what a bot's shells are, and a
/// soldier who has not yet drawn his weapon when his equipment is shown.
constexpr std::string_view kErrorLinesOfABattle[] = {
    "Выбраны снаряды: ",
    "Weapon is NULL!",
};

}  // namespace

Playthrough::Playthrough() {
    options.dataFolder = m_folder.Path();
    options.virtualDate = Clock::kVirtualDate;
    options.seed = SeedOfTheRun();
    if (const char* folder = std::getenv("BRAKMOOR_SHOTS")) shotFolder = folder;
    // The hangar logs every consumable put into a slot as an error, to be seen in the reports.
    log.Tolerate("ConsumableStoreCallback: ");
    for (const std::string_view line : kErrorLinesOfABattle) log.Expect(std::string(line));
}

Playthrough::~Playthrough() {
    m_app.reset();
}

Orv::App& Playthrough::Game() {
    if (!m_app) m_app = std::make_unique<Orv::App>(options);
    return *m_app;
}

void Playthrough::Quit() {
    if (m_app) options.virtualDate = m_app->GetWorld().GetClock().Wall();
    beforeFrame.Clear();
    m_app.reset();
}

void Playthrough::RunFrames(int count) {
    Orv::App& game = Game();
    for (int frame = 0; frame < count; ++frame) {
        beforeFrame.Emit();
        game.RunFrame();
        const auto* scenes = refusesBattle ? Engine::Container::Active().TryGet<Orv::ISceneManager>() : nullptr;
        if (scenes && scenes->InBattle())
            throw StepFailure("the game went into a battle, so the scenario plays on two seeds: give it a step that fights");
    }
}

void Playthrough::RunSeconds(float seconds) {
    RunFrames(RoundToInt(static_cast<float>(seconds / Clock::kVirtualStep)));
}

bool Playthrough::RunUntil(const std::function<bool()>& condition, float seconds) {
    Game();
    for (double waited = 0; !condition(); waited += Clock::kVirtualStep) {
        if (waited >= seconds) return false;
        RunFrames(1);
    }
    return true;
}

void Playthrough::Play(std::string_view script) {
    int number = 0;
    std::string current;
    try {
        for (const std::string& text : Split(script, '\n')) {
            const std::string line = Trim(text);
            ++number;
            if (line.empty() || line.starts_with('#')) continue;
            if (!line.starts_with("expect error")) RejectErrors();
            current = fmt::format("line {}: {}", number, line);
            PlayLine(line);
        }
        RejectErrors();
    } catch (const std::exception& failure) {
        throw StepFailure(fmt::format("{}\n  {}", current, failure.what()));
    }
}

void Playthrough::PlayLine(std::string_view line) {
    const Step* best = nullptr;
    for (const Step& step : AllSteps()) {
        const bool fits = line == step.words || line.starts_with(step.words + ' ');
        if (fits && (!best || step.words.size() > best->words.size())) best = &step;
    }
    if (!best) throw StepFailure("there is no such step");
    best->play(*this, Arguments(line.substr(best->words.size())));
}

void Playthrough::RejectErrors() const {
    constexpr std::size_t kMostShown = 12;
    auto errors = log.Errors();
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    errors.resize(std::min(errors.size(), kMostShown));
    if (!errors.empty()) throw StepFailure("the log has errors:\n    " + Join(errors, "\n    "));
}

}  // namespace Testing
