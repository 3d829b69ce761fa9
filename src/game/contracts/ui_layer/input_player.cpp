#include "game/contracts/ui_layer/input_player.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Tamric::Input {
namespace {

using Engine::InputActions;
using Engine::System;

void Enable(InputActions& actions, bool isUnitControl) {
    actions.SetCategoryEnabled("UI", !isUnitControl);
    actions.SetCategoryEnabled("Battle", isUnitControl);
}

/// What the running world keeps of its one player.
struct LocalPlayer {
    explicit LocalPlayer(Engine::World& world) : actions(world.Get<Engine::Input>().Actions()) { Enable(actions, false); }

    InputActions& actions;
    bool alwaysRuns = false;
};

}  // namespace

InputActions& Player() {
    // The local player's controls are the running world's, read by static helpers that no container reaches.
    return System<LocalPlayer>().actions;
}

void SwitchCategory(bool isUnitControl) {
    Enable(Player(), isUnitControl);
}

void Listen(Engine::Subscriptions& listeners, Orv::ButtonKey key, const std::function<void(Orv::ButtonMode)>& report) {
    using Engine::ButtonPhase;
    using Orv::ButtonMode;
    constexpr std::pair<ButtonPhase, ButtonMode> kModes[] = {
        {ButtonPhase::Down, ButtonMode::Down}, {ButtonPhase::Held, ButtonMode::Press}, {ButtonPhase::Up, ButtonMode::Up}};
    for (const auto& [phase, mode] : kModes) listeners += Player().Listen(Engine::EnumName(key), phase, std::bind(report, mode));
}

bool GetButton(std::string_view actionName) {
    return Player().IsHeld(actionName);
}

bool GetButtonDown(std::string_view actionName) {
    return Player().WasPressed(actionName);
}

bool GetButtonUp(std::string_view actionName) {
    return Player().WasReleased(actionName);
}

float GetAxis(std::string_view actionName) {
    return AlwaysRun() && actionName == "Vertical" ? 1 : Player().Axis(actionName);
}

bool AlwaysRun() {
    // The switch belongs to the running world, and its static readers have no container.
    return System<LocalPlayer>().alwaysRuns;
}

void SetAlwaysRun(bool isOn) {
    // The switch belongs to the running world, and its static writers have no container.
    System<LocalPlayer>().alwaysRuns = isOn;
}

}  // namespace Tamric::Input
