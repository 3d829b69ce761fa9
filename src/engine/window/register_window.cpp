/*
 * Loads the input actions and subscribes the window to the input phase. The handler refers to
 * world, window and input without owning them, and polls before it checks for closing.
 */
#include "engine/window/register_window.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace Engine {

void RegisterWindow(World& world) {
    Window& window = world.Get<Window>();
    Input& input = world.Get<Input>();
    input.Actions().Load(world.GetResources().Files().ReadJson("resources/Input/Actions.json"));
    world.On(Phase::Input).Subscribe(window, [&] {
        window.Poll(input);
        if (window.WantsToClose()) world.Quit();
    });
}

}  // namespace Engine
