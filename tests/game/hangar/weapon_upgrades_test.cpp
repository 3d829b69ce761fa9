/*
 * Checks the weapon attachments window, from its arithmetic up to whole visits by script. Two
 * tests feed plain vectors to the window's static functions for line visibility and camera offset.
 * The others open the window from the hangar and compare its nodes, the look points on the shown
 * model and the camera. Attachments that a test wants fitted go into the profile's preset before
 * the window opens, and the look points are shifted while it is open and put back when it closes.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/combat/modules/weapon_shop_look_point_manager.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/presets.h"
#include "game/hangar/equipment/item_weapon_upgrade.h"
#include "game/hangar/equipment/wnd_weapon_upgrades.h"
#include "game/hangar/view/hangar_camera_controller.h"
#include "game/hangar/view/i_models_dispatcher.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

TEST(WeaponUpgrades, ShowsLinesOnlyWhileTheWeaponFacesTheViewer) {
    const Vec3 up{0, 1, 0};
    const struct {
        Vec3 side;
        Vec3 up;
        bool isVisible;
    } cases[] = {
        {{0, 0, -1}, up, true},                  // Side on.
        {{0.45f, 0, -0.89f}, up, true},          // Turned a little.
        {{0.46f, 0, -0.89f}, up, false},         // Turned too far.
        {{0, 0, 1}, up, false},                  // The far side.
        {{0, 0, -1}, {0.31f, 0.95f, 0}, false},  // Tilted.
        {{0, 0, -1}, {0, -1, 0}, false},         // Upside down.
    };
    for (const auto& c : cases) EXPECT_EQ(WndWeaponUpgrades::TentaclesVisible(c.side, c.up), c.isVisible) << c.side.x;
}

TEST(WeaponUpgrades, TakesTheTurnOfALookPointInDegrees) {
    // The offset is the barrel's length against its direction, times the cosine of the turn: 0.06
    // at 60 degrees gives 0.03. Read as radians, 60 would give about 0.057 with the opposite sign.
    const Vec3 barrel{0, 0, 0.06f};
    EXPECT_NEAR(WndWeaponUpgrades::CameraOffset(barrel, 0).z, -0.06f, 1e-6f);
    EXPECT_NEAR(WndWeaponUpgrades::CameraOffset(barrel, 60).z, -0.03f, 1e-6f);
    EXPECT_NEAR(WndWeaponUpgrades::CameraOffset(barrel, 90).z, 0, 1e-6f);
}

class AttachmentWindow : public Testing::HangarTest {
protected:
    WndWeaponUpgrades& Window() const {
        // The cast to a reference throws when another controller holds the window, so a wrong type
        // can't pass unnoticed.
        return dynamic_cast<WndWeaponUpgrades&>(*KelGUI::GetWindowController(KelWindow::WeaponModules));
    }
    void Open() { Play("click Hangar/Weapon/Attachments\nwait window WeaponModules\nwait 1"); }
    // Writes the entry straight into the profile, without buying or equipping. Call it before
    // Open. Repeated calls append, so several attachments can be fitted at once.
    void Fit(int attachmentId) {
        Preset* weapon = Get<IProfile>().Presets().GetPreset(1, 10000);
        ASSERT_NE(weapon, nullptr);
        weapon->consumablePresets.PresetsList().push_back(
            {.type = PresetType::Consumable, .ownerID = attachmentId, .status = PresetStatus::Current});
    }
    // Needs a weapon on show. It is looked up on each call because the shown model can change
    // between visits.
    const WeaponShopLookPointManager& Points() {
        const SceneObject* shown = Get<IModelsDispatcher>().CurrentShopEquipmentTransform();
        return *shown->GetComponentInChildren<WeaponShopLookPointManager>();
    }
};

TEST_F(AttachmentWindow, EightNodesShowWhatIsFittedWithLinesThatFollowTheTurn) {
    constexpr int kLongBarrel = 3100;
    constexpr int kUnknownSight = 3250;
    Fit(kLongBarrel);
    // The window has to open and build its nodes with this id fitted too.
    Fit(kUnknownSight);
    Open();
    // Fatal, because the loops below would pass without checking anything if the list were empty.
    ASSERT_EQ(Window().Items().size(), 8);
    for (const auto& node : Window().Items()) EXPECT_TRUE(node->IsTentacleVisible()) << node->View().index;
    Play("expect text \"Long barrel\"\nexpect text \"None\"");

    // 160 degrees brings the far side to the front, well past the turn at which lines vanish. The
    // window gets half a second to react.
    Window().RotatableTransform().SetLocalEulerAngles({0, 160, 0});
    RunSeconds(0.5f);
    for (const auto& node : Window().Items()) EXPECT_FALSE(node->IsTentacleVisible()) << node->View().index;
}

TEST_F(AttachmentWindow, EachLineLeavesItsLabelWithoutCrossingIt) {
    Open();
    // The upper row's lines start at one place below their nodes, whatever the turn of the weapon.
    for (const auto& node : Window().Items()) {
        if (node->View().index < 4) EXPECT_EQ(node->GetWidget("TenticleStart")->Position(), Vec2(0, -85)) << node->View().index;
    }
    constexpr int kSteps = 50;
    for (const auto& node : Window().Items()) {
        // The label and both ends are taken in screen coordinates, so they can be compared
        // although they belong to different widgets.
        const Rect label = node->GetWidget("BgrUp")->Rect().ScreenRect();
        const Vec2 from = node->GetWidget("TenticleStart")->Rect().ScreenPosition();
        const Vec2 to = node->GetWidget("TenticleEnd")->Rect().ScreenPosition();
        // Tests 51 points, both ends included. The cast comes before the division, since whole
        // numbers would give 0 for every step but the last.
        for (int step = 0; step <= kSteps; ++step) {
            const Vec2 point = glm::mix(from, to, static_cast<float>(step) / kSteps);
            EXPECT_FALSE(label.Contains(point)) << node->View().index << " at " << step;
        }
    }
}

TEST_F(AttachmentWindow, PressingANodeAgainLeavesTheCameraWhereTheBarrelPutsIt) {
    Fit(3100);
    Open();
    const auto& from = Points().WeaponLookPoints().At(WeaponModuleType::Muzzle).from;
    // A copy of the unshifted place, which serves as the fixed base for every press.
    const Vec3 initial = Points().InitialWeaponLookPoints().At(WeaponModuleType::Muzzle);
    for (int press = 0; press < 3; ++press) {
        Play("click WeaponModules/Top/WeaponModule#1/BgrUp\nwait 0.3");
        // The shift is taken from the initial place each time. Added to the current one it would
        // grow to 0.12 and then 0.18 with the second and third press.
        EXPECT_NEAR(from->LocalPosition().z, initial.z - 0.06f, 1e-5f) << press;
        // The node opens the storage on its attachments; the way back leads to the nodes again.
        Play("click PanelTop/Back\nwait window WeaponModules\nwait 0.5");
    }
}

TEST_F(AttachmentWindow, ClosingPutsTheModelsPointsBack) {
    Fit(3100);
    Open();
    const auto& muzzle = Points().WeaponLookPoints().At(WeaponModuleType::Muzzle).to;
    // Copied while the window is open, because muzzle refers to the live point that closing moves.
    const Vec3 shifted = muzzle->LocalPosition();
    Play("click PanelTop/Back\nwait window Hangar\nwait 0.5");
    // The fitted barrel had pushed the point 0.06 forward, and closing takes exactly that away.
    // Left in place, the shift would add up over visits.
    EXPECT_NEAR(muzzle->LocalPosition().z, shifted.z - 0.06f, 1e-5f);
}

TEST_F(AttachmentWindow, OpenedBesideTheWeaponsFiguresItsMuzzleStaysClearOfThem) {
    // Goes through the loadout rather than the hangar's own button, so that the weapon's info
    // panel is on screen beside the model.
    Play("click \"Loadout\"\nwait window Loadout\nwait 1\nclick \"Main weapon\"\nwait window EntityInfo\nwait 1");
    Play("click \"Upgrade\"\nwait window WeaponModules\nwait 1.5");
    const Engine::Camera& camera = World::Current().FindComponent<HangarCameraController>()->Camera();
    const Vec3 muzzle = Points().WeaponLookPoints().At(WeaponModuleType::Muzzle).to->Position();
    const float figures = Part(KelWindow::EntityInfo, "Info").GetComponent<RectTransform>()->ScreenRect().x;
    // Both are screen positions; the muzzle has to lie to the left of the panel's left edge.
    EXPECT_LT(camera.WorldToScreenPoint(muzzle).x, figures);
}

TEST_F(AttachmentWindow, AFittedSightFoldsTheIronSightsAwayAndTheyComeBackWithout) {
    Open();
    SceneObject* shown = Get<IModelsDispatcher>().CurrentShopEquipmentTransform();
    ASSERT_NE(shown, nullptr);
    const Handle<SceneObject> irons = shown->Find("Body/IronSights");
    ASSERT_NE(irons, nullptr);
    EXPECT_TRUE(irons->IsActive());

    Play("click WeaponModules/Top/WeaponModule#3/BgrUp\nwait 1.5\nclick \"Buy\"\nwait text \"Equip\"\nclick \"Equip\"\nwait 1");
    EXPECT_FALSE(irons->IsActive()) << "the reflex sight stands where they were";
    Play("click \"Unequip\"\nwait 0.5\nclick PanelTop/Back\nwait window WeaponModules\nwait 1.5");
    // Fetched again, since unequipping and going back may have put another model in place of the
    // one held before.
    shown = Get<IModelsDispatcher>().CurrentShopEquipmentTransform();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Find("Body/IronSights")->IsActive());
}

}  // namespace
}  // namespace Orv
