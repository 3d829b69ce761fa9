/*
 * Loads action bindings from JSON and checks which held keys count as categories are switched.
 * Fire is bound to Space in UI and to the left mouse button in Battle, so each step can tell which
 * binding answers. Injected events are checked after a BeginFrame.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

// A binding follows its category's switch, whether the category was switched before or after the bindings were loaded.
TEST(InputActions, ABindingCountsOnlyWhileItsCategoryIsSwitchedOn) {
    Input input;
    InputActions& actions = input.Actions();
    actions.SetCategoryEnabled("Battle", false);
    actions.Load(*Json::Parse(R"({"UI": {"Fire": ["Space"]}, "Battle": {"Fire": ["MouseLeft"], "Jump": ["Space"]}})"));
    input.Inject(KeyEvent{Key::MouseLeft, true});
    input.BeginFrame();
    EXPECT_FALSE(actions.IsHeld("Fire"));

    actions.SetCategoryEnabled("Battle", true);
    actions.SetCategoryEnabled("UI", false);
    input.Inject(KeyEvent{Key::Space, true});
    input.BeginFrame();
    EXPECT_TRUE(actions.IsHeld("Fire")) << "the mouse button, which is bound in the battle's category";
    EXPECT_TRUE(actions.IsHeld("Jump"));

    input.Inject(KeyEvent{Key::MouseLeft, false});
    input.BeginFrame();
    EXPECT_FALSE(actions.IsHeld("Fire")) << "the space bar is bound to it only in the switched-off category";
    // Space has been down since the second frame, so Fire becomes held again without a new key
    // press.
    actions.SetCategoryEnabled("UI", true);
    input.BeginFrame();
    EXPECT_TRUE(actions.IsHeld("Fire"));
}

}  // namespace
}  // namespace Engine
