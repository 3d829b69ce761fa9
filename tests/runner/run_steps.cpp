#include <fstream>

#include "engine/assets/checkout.h"
#include "engine/core/text.h"
#include "engine/http/http_client.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "game/social/platform/apple_sign.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr float kSecondsPerHour = 3600;

void Wait(Playthrough& play, const Arguments& arguments) {
    play.RunSeconds(arguments.Number(0));
}

void Restart(Playthrough& play, const Arguments&) {
    play.Quit();
    play.Game();
}

/// Starts again from an empty data folder, against the same server and signed in to the same platform.
void ChangeDevice(Playthrough& play, const Arguments&) {
    play.Quit();
    const auto before = std::exchange(play.options.dataFolder, play.options.dataFolder / "other");
    std::filesystem::create_directory(play.options.dataFolder);
    std::filesystem::rename(before / "server", play.options.dataFolder / "server");
    // The server stands for one that both devices reach, so it made neither player for the new device's machine.
    Database(play.options.dataFolder / "server" / "server.db").Run("DELETE FROM machine_players");
    // The platform's keychain follows its account to the new device.
    if (const auto keychain = before / Orv::ProtectedStore::kPlatformFolder; std::filesystem::exists(keychain))
        std::filesystem::rename(keychain, play.options.dataFolder / Orv::ProtectedStore::kPlatformFolder);
    if (play.options.seed) ++*play.options.seed;
}

/// Quits, writes six bytes over the silver's name in the profile in the players' stored records, as a failing disk or a careless
/// hand does, and starts again. `isCopyToo` damages the copies that the server keeps of them too.
void DamageRecords(Playthrough& play, bool isCopyToo) {
    play.Quit();
    {
        Database database(play.options.dataFolder / "server" / "server.db");
        database.Run(R"(UPDATE players SET profile = substr(profile, 1, instr(profile, '"Silver"') - 1) || '#@!%&*' ||
                                                  substr(profile, instr(profile, '"Silver"') + 6))");
        if (isCopyToo) {
            database.Run(R"(UPDATE player_copies SET profile = substr(profile, 1, instr(profile, '"Silver"') - 1) || '#@!%&*' ||
                                                            substr(profile, instr(profile, '"Silver"') + 6))");
        }
    }
    play.Game();
}

/// Quits, writes over the first four bytes of the settings file, and starts again.
void DamageSettingsFile(Playthrough& play, const Arguments&) {
    play.Quit();
    {
        std::fstream file(play.options.dataFolder / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
        file.write("XXXX", 4);
        Require(file.good(), "the settings file cannot be written");
    }
    play.Game();
}

/// Quits, deletes the settings file with its journal, as a player clearing out files does, and starts again.
void LoseSettingsFile(Playthrough& play, const Arguments&) {
    play.Quit();
    for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"})
        std::filesystem::remove(play.options.dataFolder / file);
    play.Game();
}

/// `platform account NAME`: from the next start on, the device is signed in to the platform as NAME.
void PlatformAccount(Playthrough& play, const Arguments& arguments) {
    play.options.platformAccount = arguments.Text(0);
}

/// Starts the engine on one scene, without the game's services.
void ShowScene(Playthrough& play, const Arguments& arguments) {
    play.Quit();
    play.options.startsServices = false;
    play.options.firstScene = arguments.Text(0);
    play.RunSeconds(0.1f);
}

/// Lays a folder of tests/data/ over the game's data, from the next start on.
void Overlay(Playthrough& play, const Arguments& arguments) {
    play.options.overlays.push_back(CheckoutFolder() / "tests/data" / arguments.Text(0));
}

/// Plays a file of tests/scenarios/common/.
void Include(Playthrough& play, const Arguments& arguments) {
    const auto script = ReadWholeFile(CheckoutFolder() / "tests/scenarios/common" / (arguments.Text(0) + ".steps"));
    Require(script.has_value(), "there is no such file");
    play.Play(*script);
}

void SkipHours(Playthrough& play, const Arguments& arguments) {
    play.Game().GetWorld().GetClock().AdvanceWall(arguments.Number(0) * kSecondsPerHour);
}

HttpClient& Http(Playthrough& play) {
    return play.Game().GetWorld().Get<HttpClient>();
}

void ServerDown(Playthrough& play, const Arguments& arguments) {
    Http(play).AddFault({.kind = HttpFault::Kind::Refuse, .urlPart = arguments.Count() > 0 ? arguments.Text(0) : ""});
}

void ServerSlow(Playthrough& play, const Arguments& arguments) {
    Http(play).AddFault({.kind = HttpFault::Kind::Delay, .seconds = arguments.Number(0)});
}

void ServerUp(Playthrough& play, const Arguments&) {
    Http(play).ClearFaults();
}

void ExpectError(Playthrough& play, const Arguments& arguments) {
    Require(play.RunUntil([&] { return play.log.TakeErrors(arguments.Text(0)); }), "no such error was logged");
}

void ExpectNoWarnings(Playthrough& play, const Arguments&) {
    const auto warnings = play.log.Warnings();
    Require(warnings.empty(), "the log has warnings:\n    " + Join(warnings, "\n    "));
}

void ForgetWarnings(Playthrough& play, const Arguments&) {
    play.log.ForgetWarnings();
}

}  // namespace

Steps RunSteps() {
    return {
        {"wait", Wait},
        {"restart", Restart},
        {"change device", ChangeDevice},
        {"damage soldier record", [](Playthrough& play, const Arguments&) { DamageRecords(play, false); }},
        {"damage soldier record and its copy", [](Playthrough& play, const Arguments&) { DamageRecords(play, true); }},
        {"damage settings file", DamageSettingsFile},
        {"lose settings file", LoseSettingsFile},
        {"platform account", PlatformAccount},
        {"scene", ShowScene},
        {"overlay", Overlay},
        {"include", Include},
        {"skip hours", SkipHours},
        {"server down", ServerDown},
        {"server slow", ServerSlow},
        {"server up", ServerUp},
        {"expect error", ExpectError},
        {"expect no warnings", ExpectNoWarnings},
        {"forget warnings", ForgetWarnings},
    };
}

}  // namespace Testing
