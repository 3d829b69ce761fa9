/*
 * Checks the markers of soldiers and bases, over the battlefield and on the minimap: where they
 * lie, when they appear, fade and go, and how their plates keep clear of each other. Dummies stand
 * in for allies and enemies, and the team manager is told when an enemy is spotted or lost. The
 * marker windows are then asked for a unit's marker by its indicator, and a null answer means that
 * the unit has none there. Expected places are worked out apart from the markers, from the camera,
 * the graphics' rectangles or the minimap's material.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/combat/buffs/debuff_message.h"
#include "game/contracts/battle/base_capture_messages.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/hud/indicators/item_battle_tank_indicator_hangar.h"
#include "game/hud/indicators/wnd_battle_indicators.h"
#include "game/hud/minimap/wnd_battle_mini_map.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "hud_fixture.h"

namespace Orv {
namespace {

class MarkersTest : public HudTest {
protected:
    static ItemBattleTankIndicator* MarkerOf(const IUnitBehaviour& unit) {
        return Window<WndBattleIndicators>(KelWindow::BattleIndicators).MarkerOf(unit.Indicator());
    }
    static UnitMapMarker* MapMarkerOf(const IUnitBehaviour& unit) {
        return Window<WndBattleMiniMap>(KelWindow::BattleMiniMap).MarkerOf(unit.Indicator());
    }
    void Spot(IUnitBehaviour& enemy, IndicationReason reason = IndicationReason::Aimed) {
        // The player's own soldier is always named as the one who spots, and Lose names him again.
        Get<ITeamManager>().UnitDetected(&enemy, &Me(), reason);
    }
    void Lose(IUnitBehaviour& enemy) { Get<ITeamManager>().UnitUndetected(&enemy, &Me()); }
    /// The rectangle around the graphics of a marker that show, each placed on the screen by itself.
    static Rect ShownGraphics(const UnitMarker& marker) {
        // Starting with no rectangle matters: one of zero size at the origin would stretch the
        // result to the corner of the screen.
        std::optional<Rect> shown;
        for (const Handle<Graphic>& graphic : marker.Owner().GetComponentsInChildren<Graphic>()) {
            const Rect part = graphic->Rect().ScreenRect();
            if (!graphic->IsVisible() || part.width <= 0 || part.height <= 0) continue;
            shown = shown ? Rect::FromMinMax(glm::min(shown->Min(), part.Min()), glm::max(shown->Max(), part.Max())) : part;
        }
        return shown.value_or(Rect{});
    }

    /// The point of the ground that the minimap's shader draws at a pixel.
    static Vec2 GroundUnder(Vec2 pixel) {
        const Image& picture = *Part(KelWindow::BattleMiniMap, {"Picture"}).GetComponent<Image>();
        const Material& material = *picture.Material();
        const Rect area = picture.Rect().ScreenRect();
        // The pixel's distance from the middle becomes a share of the picture, from -0.5 to 0.5,
        // and then a length on the ground. After that it is turned by the map's rotation and moved
        // to the map's centre. The middle pixel has no offset, so it gives the sum of the two
        // material vectors. The values are read anew on each call, so frames must have run since
        // the last move.
        const Vec2 offset =
            (pixel - area.Center()) / area.Size() * material.GetFloat("_CornerSpan") / material.GetFloat("_Tilling");
        return Vec2(material.GetVector("_moveVector") + material.GetVector("_Correct_Position_Map")) +
               OnGround(Euler(0, material.GetFloat("_Rotation"), 0) * Vec3(offset.x, 0, offset.y));
    }
};

TEST_F(MarkersTest, SitOnTheirSoldiersAndFadeWithDistance) {
    using enum KelWindow;
    // With 30 to the side and 40 ahead this ally is 50 units off, where a marker has faded to an
    // alpha of 0.75.
    const SoldierController& ahead = Dummy({30, 0, 40}, false);
    const SoldierController& behind = Dummy({0, 0, -10}, false);
    Play("look 60 0");
    const Vec2 head(Get<IMainCamera>().Camera().WorldToScreenPoint(ahead.Indicator()->IndicatorPointPosition()));
    EXPECT_LT(Distance(MarkerOf(ahead)->Rect().ScreenPosition(), head), 1.5f);
    EXPECT_NEAR(MarkerOf(ahead)->CanvasGroup().Alpha(), 0.75f, 0.01f);
    // A marker that cannot be seen is parked far off the screen and not removed. The player's own
    // soldier has no marker at all.
    EXPECT_EQ(MarkerOf(behind)->Rect().AnchoredPosition(), Vec2(-3000, -3000));
    EXPECT_EQ(MarkerOf(Me()), nullptr);
    EXPECT_TRUE(MarkerOf(ahead)->GetWidget("TextNamePlayer")->TextComp()->IsLiteral());

    // The event names a base's indicator and the minimap alone, so the soldiers' markers in the
    // other window have to survive it.
    KelGUI::Event(
        KelEvent::RemoveUnitIndicator,
        PackEvent(IndicatorEvent{.indicator = Get<IBaseDispatcher>().TeamBases().front().Get(), .windows = {BattleMiniMap}}));
    EXPECT_NE(MarkerOf(ahead), nullptr);
}

TEST_F(MarkersTest, ASpottedEnemysPlateIsDrawnThroughAWallAsAnAllysIs) {
    SoldierController& enemy = Dummy({0, 0, 30}, true);
    const SoldierController& ally = Dummy({2, 0, 30}, false);
    Spot(enemy);
    RunFrames(2);
    ASSERT_NE(MarkerOf(enemy), nullptr);
    // (-3000, -3000) is where a marker out of view is parked, so any other place means that the
    // plate is drawn.
    EXPECT_NE(MarkerOf(enemy)->Rect().AnchoredPosition(), Vec2(-3000, -3000));

    // The wall is 20 wide and 10 high and stands halfway to the dummies, so it covers both of
    // them. Neither the enemy's plate nor the ally's may be parked because of it.
    Build(R"({"components": {"BoxCollider": {"size": [20, 10, 1]}}})", {0, 0, 15});
    RunFrames(2);
    EXPECT_NE(MarkerOf(enemy)->Rect().AnchoredPosition(), Vec2(-3000, -3000));
    EXPECT_NE(MarkerOf(ally)->Rect().AnchoredPosition(), Vec2(-3000, -3000));
}

TEST_F(MarkersTest, PlatesStayInsideTheScreenAndClearOfEachOther) {
    using enum KelWindow;
    // Two stand 0.6 apart and the third between them, one unit farther, so their plates would
    // overlap if each stayed over its soldier's head.
    const SoldierController& left = Dummy({-0.3f, 0, 20}, false);
    const SoldierController& right = Dummy({0.3f, 0, 20}, false);
    const SoldierController& farther = Dummy({0, 0, 21}, false);
    SoldierController& edge = Dummy({0, 0, 12}, false);
    const Camera& camera = Get<IMainCamera>().Camera();
    const Rect screen = Window(BattleIndicators).Rect().ScreenRect();
    // Sideways until his head is a few pixels from the right edge, where a plate centred on it would stick out.
    for (float x = 0; camera.WorldToScreenPoint(edge.Indicator()->IndicatorPointPosition()).x < screen.Max().x - 8; x += 0.05f)
        edge.Transform().SetPosition(At({x, 0, 12}));
    RunFrames(3);

    std::vector<Rect> plates;
    UnitMarker::PlateSpace shared;  // As the window works them out, with the panel's space found once for all four.
    for (const IUnitBehaviour* unit : std::initializer_list<const IUnitBehaviour*>{&left, &right, &farther, &edge}) {
        const auto plate = MarkerOf(*unit)->PlateRect();
        ASSERT_TRUE(plate) << unit->Name();
        EXPECT_EQ(*plate, ShownGraphics(*MarkerOf(*unit))) << unit->Name() << ": the plate is what its graphics show";
        EXPECT_EQ(MarkerOf(*unit)->PlateRect(shared), plate) << unit->Name();
        EXPECT_GE(plate->x, screen.x) << unit->Name();
        EXPECT_LE(plate->Max().x, screen.Max().x) << unit->Name();
        EXPECT_LE(plate->Max().y, screen.Max().y) << unit->Name();
        // The list holds the plates checked so far, so each pair is compared once: six comparisons
        // for four plates.
        for (const Rect& other : plates) EXPECT_FALSE(plate->Overlaps(other)) << unit->Name();
        plates.push_back(*plate);
    }
    // Of those side by side, one keeps his plate over his head, and the farther one's goes above theirs.
    const auto isOverHead = [&](const IUnitBehaviour& unit) {
        const Vec2 head(camera.WorldToScreenPoint(unit.Indicator()->IndicatorPointPosition()));
        return Distance(MarkerOf(unit)->Rect().ScreenPosition(), head) < 1.5f;
    };
    // Left and right mirror each other at the same distance, so either of them may be the one that
    // keeps its place.
    EXPECT_TRUE(isOverHead(left) || isOverHead(right));
    // The indexes follow the order of the loop above: left, right, farther. The farther plate has
    // to start above the lower of the two top edges.
    EXPECT_GT(plates[2].y, std::min(plates[0].Max().y, plates[1].Max().y));
}

// The plate is worked out going down the marker's tree once; it must come out as each graphic's own place would give it.
TEST_F(MarkersTest, APlateHoldsEveryGraphicOfItsMarkerThatShows) {
    const SoldierController& ahead = Dummy({0, 0, 20}, false);
    RunFrames(2);
    ASSERT_TRUE(MarkerOf(ahead)->PlateRect());
    // A bar of its own with a turned dot at its right end, a place that hangs on the bar's rectangle, and a hidden badge.
    SceneObject& bar = Engine::Instantiate(*Template::Parse(R"({"name": "Bar", "components": {
        "Rect": {"size": [40, 20], "pos": [150, 60]}, "Image": {}}, "children": [
        {"name": "Dot", "rotation": [0, 0, 30], "components": {"Rect": {"anchor": "right", "size": [6, 6], "pos": [4, 0]}, "Image": {}}},
        {"name": "Badge", "active": false, "components": {"Rect": {"size": [90, 90]}, "Image": {}}}]})"));
    // Keeping the local pose makes the bar's place count from the marker, where otherwise it would
    // hold on to the place it had before it got this parent.
    bar.SetParent(&MarkerOf(ahead)->Owner(), Keep::LocalPose);
    RunFrames(1);
    const auto plate = MarkerOf(ahead)->PlateRect();
    ASSERT_TRUE(plate);
    EXPECT_EQ(*plate, ShownGraphics(*MarkerOf(ahead)));
    // Turned by 30 degrees, the dot of 6 by 6 reaches 3 × (cos 30° + sin 30°), about 4.1, to each
    // side of its middle instead of 3, so a plate that ignored the turn would end too early. The
    // badge is more than twice as wide as the bar and must not count while it is hidden.
    EXPECT_NEAR(plate->Max().x, bar.Child(0).GetComponent<Image>()->Rect().ScreenRect().Max().x, 1e-3f) << "the dot ends it";
}

TEST_F(MarkersTest, FadeAfterALostEnemyAndComeBackClean) {
    SoldierController& enemy = Dummy({40, 0, -60}, true);
    SoldierController& heard = Dummy({-40, 0, -60}, true);
    // An enemy who is only heard gets a marker on the minimap but none over his head. The default
    // reason gives both.
    Spot(heard, IndicationReason::Listened);
    EXPECT_TRUE(MapMarkerOf(heard) && !MarkerOf(heard));

    Spot(enemy);
    // The marker and its flame are looked at again after the marker has been taken down, so the
    // object has to outlive its removal. By then the flame must be off and the subscription to the
    // enemy's indicator gone, or the old state would show when the marker comes back.
    ItemBattleTankIndicator& marker = *MarkerOf(enemy);
    const Parameters burning =
        DebuffMessage{.buff = std::make_shared<ShownBuff>(1, enemy.Indicator()), .isAdded = true}.ToParameters();
    const SceneObject& flame = marker.GetWidget("IconFire")->Owner();
    enemy.Indicator()->Event(Message::DeBuff, burning);
    EXPECT_TRUE(flame.IsActiveInHierarchy());

    Lose(enemy);
    RunSeconds(1);
    // One second after the loss the same marker is still up, and after 5.5 seconds it is gone. The
    // minimap keeps its own longer: at that moment its arrow is at half alpha.
    EXPECT_EQ(MarkerOf(enemy), &marker);
    RunSeconds(4.5f);
    EXPECT_EQ(MarkerOf(enemy), nullptr);
    EXPECT_FALSE(flame.IsActive());
    EXPECT_FALSE(enemy.Indicator()->Subscribers().Contains(marker));

    const Image& arrow = *MapMarkerOf(enemy)->Arrow().GetComponent<Image>();
    EXPECT_NEAR(arrow.Alpha(), 0.5f, 0.02f);
    // Spotting him again before the map marker has gone brings it back to full alpha. The next
    // loss starts the time afresh, and 7.1 seconds later the marker is gone.
    Spot(enemy);
    RunSeconds(3);
    EXPECT_EQ(arrow.Alpha(), 1);
    Lose(enemy);
    RunSeconds(7.1f);
    EXPECT_EQ(MapMarkerOf(enemy), nullptr);
}

TEST_F(MarkersTest, LieOnTheMinimapWhereItsPictureShowsTheirGround) {
    using enum KelWindow;
    SoldierController& ally = Dummy({0, 0, 5}, false);
    const std::pair<Vec3, float> corners[] = {{{-40, 0, -48}, 30}, {{40, 0, -48}, 135}, {{40, 0, 48}, 200}, {{-40, 0, 48}, 290}};
    for (const auto& [corner, heading] : corners) {
        Testing::PlaceOwnSoldier(*this, At(corner), heading);
        // The ally stands at 0.8 of the corner's coordinates, so (40, 48) gives (32, 38.4), about
        // 12.5 units from the player. He faces a quarter turn away, so an arrow that took the
        // player's heading would be found out.
        ally.Transform().SetPose(At(corner * 0.8f), Euler(0, heading + 90, 0));
        for (const bool isFolded : {true, false}) {
            RunSeconds(0.4f);
            for (const IUnitBehaviour* unit : {&Me(), &ally}) {
                SCOPED_TRACE(fmt::format("{} at {}, folded: {}", unit->Name(), corner, isFolded));
                // An arrow is tested by two points: its origin must lie over the soldier's ground,
                // and a point 10 along its own upward axis must lie in the direction he faces.
                const Affine arrow = MapMarkerOf(*unit)->Arrow().ToScreen();
                const Vec2 ground = GroundUnder(arrow.origin);
                EXPECT_LT(Distance(ground, OnGround(unit->Transform().Position())), 0.2f);
                EXPECT_LT(Angle(GroundUnder(arrow.Point({0, 10})) - ground, OnGround(unit->Transform().Forward())), 1);
            }
            EXPECT_EQ(Part(BattleMiniMap, {"Tasks"}).IsActive(), isFolded);
            // The key switches between the folded and the unfolded map. Two passes for each corner
            // leave it folded again, as the next corner expects.
            Play("key M");
        }
    }
}

TEST_F(MarkersTest, StackTheirPreviewAlikeEachTime) {
    using enum KelWindow;
    auto& preview =
        *Instantiate("UI/Hud/MarkerPreview", Window(BattleCenter).Owner()).GetComponent<ItemBattleTankIndicatorHangar>();
    preview.Init();
    // The second round matters: a layout that added to the positions it found would pass once and
    // then drift.
    for (int time = 0; time < 2; ++time) {
        preview.ApplyOptions(Get<IOptions>());
        EXPECT_EQ(preview.GetWidget("TextTypeTank")->Position(), Vec2(25, 34));
        EXPECT_EQ(preview.GetWidget("TextNamePlayer")->Position(), Vec2(25, 114));
        EXPECT_EQ(preview.GetWidget("Flag")->Position(), Vec2(-24, 0));
    }

    SoldierController& ally = Dummy({0, 0, 5}, false);
    preview.Setup(PackEvent(UnitMarkerSetup{
        .isBound = true, .showsDistance = true, .unit = ally.Indicator(), .camera = &Get<IMainCamera>().CameraTransform()}));
    // Negative damage is healing and is shown with its sign turned, so -7 reads "+7". The distance
    // reads "5" because the ally stands five units ahead.
    preview.OnHit({.unit = &ally, .damage = -7, .attackerId = Me().PlayerID(), .health = Clamper(60, 120), .changeTime = 0.1f});
    EXPECT_EQ(TextOf(Part(BattleCenter, {"TestDistance"})), "5");
    EXPECT_EQ(TextOf(Part(BattleCenter, {"Damage"})), "+7");
}

TEST_F(MarkersTest, ShowAGaugeForEachBaseThatIsNotFullyHeld) {
    using enum KelWindow;
    const auto hold = [&](int base, float share) {
        Get<IBaseDispatcher>().Event(Message::CaptureBase, BaseHoldMessage{.baseId = base, .hold = share}.ToParameters());
    };
    // A share of 0.989 is just too little to count as fully held, so both bases have a gauge and
    // the first moves aside to -150 to make room.
    hold(0, 0.989f);
    hold(1, 0.4f);
    RunSeconds(0.5f);
    const auto gauges = Window(BattleCaptureBases).FilterChildren(KelItem::BattleBaseIndicator);
    ASSERT_EQ(gauges.size(), 2U);
    EXPECT_EQ(gauges[0]->Rect().AnchoredPosition().x, -150);
    // The bar shows the share that is missing: a hold of 0.4 fills 0.6 of it.
    EXPECT_FLOAT_EQ(gauges[1]->GetWidget("Bar1")->FillAmount(), 0.6f);

    // From 0.99 on a base counts as held. Its gauge closes at once, with no frame run in between,
    // and the one that is left moves to the middle.
    hold(0, 0.99f);
    EXPECT_FALSE(gauges[0]->View().IsOpened());
    EXPECT_EQ(gauges[1]->Rect().AnchoredPosition().x, 0);

    for (const int base : {0, 1}) hold(base, 0.1f);
    RunSeconds(0.25f);
    // Both bases have dropped to the same share, but the alarm shows only at the one whose number
    // is that of the player's team.
    for (const int base : {0, 1}) EXPECT_EQ(gauges[base]->GetWidget("Alarm")->Alpha() > 0, base == Me().Team());
}

}  // namespace
}  // namespace Orv
