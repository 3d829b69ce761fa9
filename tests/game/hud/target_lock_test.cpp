/*
 * Checks that the lock frame appears over a vehicle once it is both the aimed target and what the
 * camera's ray has hit, and that it goes when both are cleared. The frame is read straight after
 * each change, with no time run in between.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "support/vehicle_fixture.h"

namespace Orv {
namespace {

using Testing::VehicleTest;

TEST_F(VehicleTest, TheLockFrameHugsTheLockedVehicleWhereItStands) {
    TankControllerBK& target = SpawnVehicle(loadout, {0, 0.05f, 30}, ViewOwner::Room);
    RunSeconds(1);
    auto& data = Get<BattleDataContainer>();
    data.SetAimedTarget(&target);
    data.SetCameraRaycastHit({}, target.Transform().Position());

    SceneObject& frame = *Get<IPageManager>().GetWindowController(KelWindow::BattleCenter)->Owner().FindDescendant("Frame");
    ASSERT_TRUE(frame.IsActiveInHierarchy());
    // The body's position in the world is projected to the screen, so that it can be compared with
    // the frame's rectangle in the same coordinates.
    const Vec2 middle(Get<IMainCamera>().Camera().WorldToScreenPoint(target.Body().Position()));
    const auto shown = RectTransform::Of(frame).ScreenRect();
    EXPECT_TRUE(shown.Contains(middle)) << shown.x << " " << shown.y << " " << shown.width << " " << shown.height << " / "
                                        << middle.x << " " << middle.y;

    data.SetAimedTarget(nullptr);
    data.SetCameraRaycastHit({}, {});
    EXPECT_FALSE(frame.IsActiveInHierarchy());
}

}  // namespace
}  // namespace Orv
