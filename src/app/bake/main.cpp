// Bakes what the game draws or reads but cannot make quickly at load: the frames of far objects, photographed from every side,
// and the cover points of a map.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/app.h"
#include "app/register_classes.h"
#include "engine/assets/checkout.h"
#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "game/bots/map/map_zones.h"
#include "game/effects/render/billboard_creator.h"

namespace {

// What the command line asks of the `frames` command. An empty `impostor` means that only the
// atlas is written; `material` matters only with an impostor, and is then required.
struct FramesOrder {
    std::string creator;
    std::filesystem::path output;
    std::filesystem::path impostor;
    std::string material;
};

// What the command line asks of the `cover` command. `zones` has no ".json" at its end, because it
// serves both as the asset's path for loading and, with the ending added, as the file to rewrite.
struct CoverOrder {
    std::string zones;
    std::vector<std::string> stands;
};

// Needs a current world with a window and the registered classes, which `main` sets up first. The
// template stands in that world while its BillboardCreator photographs it.
void BakeFrames(const FramesOrder& order) {
    Engine::SceneObject& stand = Engine::Instantiate(order.creator);
    auto* creator = stand.GetComponent<Orv::BillboardCreator>();
    if (!creator) throw Engine::DataError(fmt::format("{}: there is no BillboardCreator on it", order.creator));
    creator->SaveTexture(creator->Grab(), order.output);
    if (!order.impostor.empty()) {
        if (order.material.empty()) throw std::invalid_argument("An impostor needs its --material");
        Engine::WriteWholeFile(order.impostor, creator->ImpostorOf(order.material).Dump() + "\n");
    }
    fmt::print("{}: {} frames of {} by {} metres\n", order.output.filename().string(), creator->FrameCount(),
               creator->Box().width, creator->Box().height);
}

/// The folder of the player's own files for the game that the tool runs, removed after it.
struct ScratchProfile {
    // Copying is forbidden because the destructor deletes the folder: a copy that went out of
    // scope would take the files from under the game.
    ScratchProfile() = default;
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;
    ~ScratchProfile() {
        // The overload with an error code does not report a failed removal by throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // The process number keeps two bakes that run at once out of each other's folder.
    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("brakmoor-bake-{}", getpid());
};

/// The authored members as they stand, then the measured ones, a zone's points one a line.
std::string CoverFile(const Engine::Json& authored, const Engine::Json& measured) {
    // Authored {"a": 1, "b": 2, "zones": []} with measured {"b": 3, "zones": [...]} gives a: 1, b:
    // 3 and then the measured zones. A measured member thus replaces the authored one of its name,
    // and what was authored by hand alone survives each new bake.
    std::vector<std::string> members;
    for (const auto& [name, value] : authored.Members()) {
        if (!measured.Contains(name)) members.push_back(fmt::format("{}: {}", Engine::Json(name).Dump(), value.Dump()));
    }
    for (const auto& [name, value] : measured.Members()) {
        // The zones are laid out by hand below, so taking them here too would write that member
        // twice.
        if (name != "zones") members.push_back(fmt::format("{}: {}", Engine::Json(name).Dump(), value.Dump()));
    }
    std::vector<std::string> zones;
    for (const Engine::Json& zone : measured["zones"].Items()) {
        std::vector<std::string> points;
        for (const Engine::Json& point : zone["mapPoints"].Items()) points.push_back(point.Dump());
        // Doubled braces are fmt's way to print a single one.
        zones.push_back(fmt::format("  {{\"neighbourIndexes\": {}, \"mapPoints\": [\n    {}]}}", zone["neighbourIndexes"].Dump(),
                                    fmt::join(points, ",\n    ")));
    }
    return fmt::format("{{{},\n\"zones\": [\n{}]}}\n", fmt::join(members, ", "), fmt::join(zones, ",\n"));
}

/// Stands the map's pieces in the game, without a battle, measures the cover over their walkable mesh and writes it into the
/// asset.
void BakeCover(const CoverOrder& order) {
    const std::filesystem::path file = Engine::CheckoutFolder() / "data" / "resources" / (order.zones + ".json");
    // A file that cannot be read becomes empty text, which holds no object, so it ends in the same
    // error as a malformed one.
    const auto authored = Engine::Json::Parse(Engine::ReadWholeFile(file).value_or(""));
    if (!authored || !authored->IsObject()) throw Engine::DataError(fmt::format("{}: there is no object in it", file.string()));
    // Declared before the game, and so destroyed after it: the game can still use its files while
    // it shuts down.
    const ScratchProfile profile;
    // The virtual date makes the app run without display or sound, and the fixed seed keeps its
    // random numbers the same from run to run. With no server address the embedded server starts
    // too, its files in the scratch folder. The empty scene name keeps the usual first scene from
    // loading.
    Orv::App game({.dataFolder = profile.path, .virtualDate = Engine::Clock::kVirtualDate, .seed = 1, .firstScene = ""});
    // The map's components take the game's services from a container of their own scene, as in a battle.
    Engine::Scene& map = game.GetWorld().AddScene("Map");
    game.GetWorld().SetActiveScene(map);
    Engine::Container::CreateFor(map);
    Engine::NavMeshSurface* surface = nullptr;
    for (const std::string& stand : order.stands) {
        // Each stand is put up, even one without a mesh, since the measuring works on the physics
        // of the whole map. If several have a surface, the last one named is used.
        if (auto* found = Engine::Instantiate(stand).GetComponentInChildren<Engine::NavMeshSurface>()) surface = found;
    }
    // A missing surface and a surface without a mesh both end in the error below.
    const Engine::NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    if (!mesh) throw Engine::DataError(fmt::format("{}: none has a walkable mesh", fmt::join(order.stands, ", ")));
    auto zones = game.GetWorld().GetResources().Load<Orv::MapZones>(order.zones);
    zones->CalculateMapZones(game.GetWorld().Get<Engine::Physics>(), mesh->Vertices());
    // The authored members come from the text read at the start, so measuring the loaded asset
    // does not change them.
    Engine::WriteWholeFile(file, CoverFile(*authored, zones->Measured()));
    std::size_t points = 0;
    for (const auto& zone : zones->Zones()) points += zone.mapPoints.size();
    fmt::print("{}: {} points in {} zones, from {} vertices\n", file.filename().string(), points, zones->Zones().size(),
               mesh->Vertices().size());
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App arguments("Bakes what the game reads but does not make at load.", "brakmoor-bake");
    arguments.require_subcommand(1);
    FramesOrder frames;
    CLI::App* framesCommand = arguments.add_subcommand("frames", "Photographs an object from every side into an atlas of frames");
    framesCommand->add_option("creator", frames.creator, "A template with a BillboardCreator, such as Billboards/FarPinesCreator")
        ->required();
    framesCommand->add_option("output", frames.output, "The atlas file to write")->required();
    framesCommand->add_option("--impostor", frames.impostor, "Also writes an impostor of the frames to this file")
        ->type_name("FILE");
    framesCommand->add_option("--material", frames.material, "The impostor's material, which shows the atlas")->type_name("PATH");
    CoverOrder cover;
    CLI::App* coverCommand = arguments.add_subcommand("cover", "Measures a map's cover points into its MapZones asset");
    coverCommand->add_option("zones", cover.zones, "The map's MapZones under data/resources/, such as Maps/DepotCover")
        ->required();
    coverCommand->add_option("--stand", cover.stands, "The templates that make the map, with its walkable mesh")->required();
    // The macro catches the parser's exceptions, prints the message and returns from `main`: with
    // 0 after --help, with another code after a bad command line.
    CLI11_PARSE(arguments, argc, argv);

    // Exactly one command is required, so whatever is not `cover` is `frames`. The cover bake
    // leaves before the world below is made, because its `App` brings a world of its own.
    if (*coverCommand) {
        BakeCover(cover);
        return 0;
    }
    // Photographing needs only the engine and the registered classes, so no server, services or
    // profile folder are started for it.
    Engine::World world(Engine::CheckoutFolder() / "data");
    world.Add<Engine::Window>(Engine::WindowOptions{.title = "Brakmoor", .isHeadless = true});
    Orv::RegisterClasses(world);
    BakeFrames(frames);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brakmoor-bake: {}\n", error.what());
    return 1;
}
