#include "app/app.h"
#include "backend/game_server.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/contracts/profile/i_profile.h"
#include "game/hangar/tutorial/battle_tutorial.h"
#include "game/hud/tutorial/wnd_battle_tutorial_task.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr float kStepSeconds = 60;  ///< The longest that a lesson may take in a scenario.

/// N: waits until the battle tutorial has come to its step of that index.
void WaitTutorialStep(Playthrough& play, const Arguments& arguments) {
    const int wanted = ToInt(arguments.Number(0));
    Require(play.RunUntil(
                [&] {
                    const auto* tutorial = play.Game().GetWorld().FindComponent<Orv::BattleTutorial>();
                    return tutorial && tutorial->CurrentStepIndex() >= wanted;
                },
                kStepSeconds),
            "the tutorial does not come to it");
}

/// The battle tutorial is gone, done or skipped.
void ExpectNoTutorial(Playthrough& play, const Arguments&) {
    Require(play.RunUntil([&] { return !play.Game().GetWorld().FindComponent<Orv::BattleTutorial>(); }, 2),
            "the tutorial is still there");
}

/// N: the battle's coach holds so many HUD elements lifted above its backdrop, each in front of the backdrop and out of its own
/// window.
void ExpectCoachLifts(Playthrough& play, const Arguments& arguments) {
    const int wanted = ToInt(arguments.Number(0));
    const auto lifted = [&] {
        const auto* coach =
            dynamic_cast<Orv::WndBattleTutorialTask*>(Orv::KelGUI::GetWindowController(Orv::KelWindow::BattleTutorialTask));
        if (!coach || coach->Lifted().Count() != wanted) return false;
        const SceneObject* dark = coach->Owner().Find("Dark");
        for (int i = 0; i < wanted; ++i) {
            const SceneObject& element = coach->Lifted().Control(i)->Owner();
            if (element.Parent() != &coach->Owner() || !dark || element.SiblingIndex() < dark->SiblingIndex()) return false;
        }
        return true;
    };
    Require(play.RunUntil(lifted, 3), "the coach does not hold them so");
}

/// The server forgets that the player has been through the battle tutorial.
void ServerForgetsTutorial(Playthrough& play, const Arguments&) {
    const int me = play.Get<Orv::IProfile>().ID();
    Backend::GameServer* server = play.Game().EmbeddedServer();
    Require(server != nullptr, "the game runs without a server of its own");
    server->Requests().Run("", "", [&](Backend::Call& call) {
        std::erase_if(call.FindPlayer(me)->profile["CompletedTutorials"].Items(),
                      [](const Json& id) { return id.IsNumber() && id.AsInt() == Orv::IProfile::kBattleTutorial; });
    });
}

/// The server keeps the battle tutorial among the player's accomplished ones.
void ExpectTutorialSaved(Playthrough& play, const Arguments&) {
    const int me = play.Get<Orv::IProfile>().ID();
    Backend::GameServer* server = play.Game().EmbeddedServer();
    Require(server != nullptr, "the game runs without a server of its own");
    const auto saved = [&] {
        bool found = false;
        server->Requests().Run("", "", [&](Backend::Call& call) {
            for (const Json& id : call.FindPlayer(me)->profile["CompletedTutorials"].Items()) {
                found = found || (id.IsNumber() && id.AsInt() == Orv::IProfile::kBattleTutorial);
            }
        });
        return found;
    };
    Require(play.RunUntil(saved, 5), "the server has not got it");
}

/// PATH "shown" or "hidden": an object of the scene, found by its path from the top, is switched on or off.
void ExpectObject(Playthrough& play, const Arguments& arguments) {
    SceneObject* object = play.Game().GetWorld().FindObject(arguments.Text(0));
    Require(object != nullptr, "there is no such object");
    const bool wanted = arguments.Text(1) == "shown";
    Require(play.RunUntil([&] { return object->IsActive() == wanted; }, 3), wanted ? "it is hidden" : "it is shown");
}

}  // namespace

Steps TutorialSteps() {
    return {
        {"wait tutorial step", WaitTutorialStep},
        {"expect no tutorial", ExpectNoTutorial},
        {"expect object", ExpectObject},
        {"expect coach lifts", ExpectCoachLifts},
        {"expect tutorial saved", ExpectTutorialSaved},
        {"server forgets tutorial", ServerForgetsTutorial},
    };
}

}  // namespace Testing
