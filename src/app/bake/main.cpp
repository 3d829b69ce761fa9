// Bakes what the game draws but cannot make quickly at load: the frames of far objects, photographed from every side.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/register_classes.h"
#include "engine/assets/checkout.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "game/effects/render/billboard_creator.h"

int main(int argc, char** argv) try {
    std::string creatorPath;
    std::filesystem::path output;
    CLI::App arguments("Photographs an object from every side into an atlas of frames.", "brakmoor-bake");
    arguments.add_option("creator", creatorPath, "A template with a BillboardCreator, such as Billboards/FarPinesCreator")
        ->required();
    arguments.add_option("output", output, "The atlas file to write")->required();
    std::filesystem::path impostor;
    std::string material;
    arguments.add_option("--impostor", impostor, "Also writes an impostor of the frames to this file")->type_name("FILE");
    arguments.add_option("--material", material, "The impostor's material, which shows the atlas")->type_name("PATH");
    CLI11_PARSE(arguments, argc, argv);

    Engine::World world(Engine::CheckoutFolder() / "data");
    world.Add<Engine::Window>(Engine::WindowOptions{.title = "Brakmoor", .isHeadless = true});
    Orv::RegisterClasses(world);
    Engine::SceneObject& stand = Engine::Instantiate(creatorPath);
    auto* creator = stand.GetComponent<Orv::BillboardCreator>();
    if (!creator) throw Engine::DataError(fmt::format("{}: there is no BillboardCreator on it", creatorPath));
    creator->SaveTexture(creator->Grab(), output);
    if (!impostor.empty()) {
        if (material.empty()) throw std::invalid_argument("An impostor needs its --material");
        Engine::WriteWholeFile(impostor, creator->ImpostorOf(material).Dump() + "\n");
    }
    fmt::print("{}: {} frames of {} by {} metres\n", output.filename().string(), creator->FrameCount(), creator->Box().width,
               creator->Box().height);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brakmoor-bake: {}\n", error.what());
    return 1;
}
