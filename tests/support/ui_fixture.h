#pragma once

#include "engine/canvas/register_canvas.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/register_ui_framework.h"
#include "support/engine_world.h"

namespace Testing {

/// A bare world with the UI's root and none of the game's services.
class UiTest : public WorldTest {
protected:
    UiTest() {
        RegisterCanvas(world);
        Orv::RegisterUiFramework(world);
        // An empty project container, so that the UI gets the world's parts in Inject as in the game.
        Engine::Container::Project();
    }

    /// Makes the root, with these further fields for its manager.
    void StartUi(const std::string& fields = {}) {
        Make(R"({"base": "UI/Root", "components": {"KelManager": {)" + fields + "}}}");
        manager = Orv::KelGUI::Manager();
        RunFrames(1);
    }

    /// An opened item, without a controller of its own unless `components` has one.
    Orv::KelView& AddItem(const std::string& viewFields, const std::string& children = {}, const std::string& components = {}) {
        if (!manager) StartUi();
        const std::string json =
            fmt::format(R"({{"name": "Item", "components": {{"KelView": {{"type": "Item"{}{}}}{}}}, "children": [{}]}})",
                        viewFields.empty() ? "" : ",", viewFields, components, children);
        Orv::KelView& view = manager->AddChild(Engine::Template::Parse(json))->View();
        RunFrames(1);
        return view;
    }

    void RunSeconds(float seconds) { RunFrames(Engine::RoundToInt(seconds / Engine::Clock::kVirtualStep)); }

    Orv::KelManager* manager = nullptr;
};

}  // namespace Testing
