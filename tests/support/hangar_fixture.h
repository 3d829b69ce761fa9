#pragma once

#include "engine/scene/world.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/game_fixture.h"

namespace Testing {

/// The real game, with a new player who has just reached the hangar.
class HangarTest : public GameTest {
protected:
    void SetUp() override { Play("include new_player"); }

    /// Raises a UI event, and waits for the loads and animations that follow.
    void Raise(Orv::KelEvent e, const Orv::KelParams& param = {}) {
        Orv::KelGUI::Event(e, param);
        RunSeconds(0.6f);
    }

    static Engine::SceneObject& Part(Orv::KelWindow window, const std::string& name) {
        return *Engine::Handle<Engine::SceneObject>(Orv::KelGUI::GetWindowController(window)->Owner().FindDescendant(name));
    }
    static Orv::KelView& ViewOf(Orv::KelWindow window, const std::string& name) {
        return *Part(window, name).GetComponent<Orv::KelView>();
    }
};

}  // namespace Testing
