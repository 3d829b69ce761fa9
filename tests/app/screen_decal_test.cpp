#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "runner/playthrough.h"
#include "support/engine_pictures.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

// A screen-space decal finds the ground through the depth drawn before it: the scene's own while the decals draw over its colour
// alone, or a copy where the scene is multisampled and its depth cannot be read. With depth that held nothing, the oil spill by
// the south wall would not show.
TEST(ScreenDecals, TheOilSpillLiesOnTheGroundOnHighWithOrWithoutAPostPass) {
    Testing::Playthrough play;
    play.options.windowSize = {640, 360};
    play.Play("skip to hangar");
    play.Get<IOptions>().Reaction(Message::UISettingChange, SettingChange{.tab = SettingsTabs::Graphics,
                                                                          .setting = GameSettingsParameter::Quality,
                                                                          .value = static_cast<int>(QualitySettingLevel::High)}
                                                                .ToParameters());
    play.Play("enter battle alone\n stand at 16.2 0.05 -45 180\n look 0 -500\n wait 0.5");
    auto& render = Engine::System<Engine::RenderSystem>();
    Engine::SceneObject* decals = Engine::World::Current().FindObject("ScreenDecals");
    ASSERT_NE(decals, nullptr);
    for (const bool hasPostPass : {true, false}) {
        render.quality.postProcessing = hasPostPass;
        decals->SetActive(true);
        const Engine::Bitmap spilt = render.Screenshot();
        decals->SetActive(false);
        const Engine::Bitmap clean = render.Screenshot();
        ASSERT_EQ(spilt.bytes.size(), clean.bytes.size());
        EXPECT_GT(Testing::PixelsChanged(spilt, clean), 640 * 360 / 100) << "the spill does not show, post pass " << hasPostPass;
    }
    play.Quit();
}

}  // namespace
}  // namespace Orv
