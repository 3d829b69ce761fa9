/*
 * Tests the battle HUD against a live soldier: weapons, health, hit marks, consumables, buffs and
 * touch controls. Keys, fingers or game messages go in, and the checks read the texts, fills and
 * visibility of named window parts, or the soldier himself. State carries over within a test, so
 * the order of its steps is part of what it expects. HudTest covers play by keyboard and mouse,
 * where the touch controls must stay hidden; TouchHudTest covers the fingers.
 */
#include "engine/canvas/canvas_group.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/buffs/debuff_message.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/hud/central_notification.h"
#include "game/contracts/messages/battle_central_notification_message.h"
#include "game/contracts/messages/killstreak_done_message.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/soldiers/throwable_events.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/foundation/events/dispatcher.h"
#include "game/hud/equipment/wnd_battle_equipment.h"
#include "game/hud/touch/ui_swipe_detector.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "hud_fixture.h"
#include "support/screens_fixture.h"

namespace Orv {
namespace {

using Mode = WndBattleEquipment::Mode;

TEST_F(HudTest, ShowsTheDrawnWeaponAndItsRounds) {
    using enum KelWindow;
    // Each step starts from the weapon the step before left drawn. The shot takes 30 rounds to 29
    // because the main weapon is already in hand, and the reload then fills it again.
    const std::tuple<const char*, const char*, const char*, Mode> steps[] = {
        {"key 2", "SideWeapon2", "(hidden)", Mode::Secondary},
        {"key 3", "SideWeapon1", "(hidden)", Mode::Melee},
        {"key 1", "MainWeapon", "30", Mode::Main},
        {"mouse Left", "MainWeapon", "29", Mode::Main},
        {"key R", "MainWeapon", "30", Mode::Main}};
    std::string sideArmName;
    for (const auto& [input, drawn, rounds, mode] : steps) {
        SCOPED_TRACE(input);
        Play(input);
        // Long enough for the draw or the reload to finish before anything is read.
        RunSeconds(4);
        for (const std::string_view slot : {"MainWeapon", "SideWeapon1", "SideWeapon2"}) {
            const SceneObject& item = Part(BattleEquipment, {slot.data()});
            // Goes over all three slots, so the drawn weapon must be selected and the other two
            // must not.
            EXPECT_EQ(item.IsActive() && item.GetComponent<KelView>()->IsSelected(), slot == drawn) << slot;
        }
        // Remembered while the side arm is in the second side place, to recognise it in the first
        // one after the respawn.
        if (mode == Mode::Secondary) sideArmName = TextOf(Part(BattleEquipment, {"SideWeapon2", "Text"}));
        EXPECT_EQ(TextOf(Part(BattleEquipment, {"Magazine"})), rounds);
        // The reserve disappears for the blade alone. The side arm hides just the magazine count.
        EXPECT_EQ(Part(BattleEquipment, {"Reserve"}).IsActiveInHierarchy(), mode != Mode::Melee);
        EXPECT_EQ(Window<WndBattleEquipment>(BattleEquipment).CurrentMode(), mode);
    }
    EXPECT_FALSE(Part(BattleEquipment, {"Fire"}).IsActiveInHierarchy());
    EXPECT_FALSE(Part(BattleJoystick, {"Base"}).IsActiveInHierarchy());

    // After the blade, a respawn puts the side arm back in the first side place.
    Play("key 3");
    RunSeconds(4);
    Get<IPageManager>().Event(KelEvent::UnitBattleCreated, PackEvent(UnitBattleCreatedMessage{.unit = &Me()}));
    EXPECT_TRUE(Part(BattleEquipment, {"SideWeapon1"}).IsActive());
    EXPECT_FALSE(Part(BattleEquipment, {"SideWeapon2"}).IsActive());
    EXPECT_EQ(TextOf(Part(BattleEquipment, {"SideWeapon1", "Text"})), sideArmName);
}

TEST_F(HudTest, FollowsOnlyTheOwnThrowableAndOnlyWhileItLives) {
    using enum KelWindow;
    const auto mode = [] { return Window<WndBattleEquipment>(BattleEquipment).CurrentMode(); };
    // Another player's throwable must not change the mode; the two messages after it switch the
    // own one on and off.
    Dispatcher::Send(EventId::ThrowableMode, ThrowableMode{.isOn = true, .isMine = false});
    EXPECT_EQ(mode(), Mode::Main);
    Dispatcher::Send(EventId::ThrowableMode, ThrowableMode{.isOn = true, .isMine = true});
    EXPECT_EQ(mode(), Mode::Throwable);
    Dispatcher::Send(EventId::ThrowableMode, ThrowableMode{.isOn = false, .isMine = true});
    EXPECT_EQ(mode(), Mode::Main);

    KelGUI::Kill({BattleEquipment});
    RunSeconds(1);
    // Nothing is checked after this. The window is gone, and the message must simply find no dead
    // listener.
    Dispatcher::Send(EventId::ThrowableMode, ThrowableMode{.isOn = true, .isMine = true});
}

TEST_F(HudTest, ShowsAWoundAndItsDirectionUntilTheRespawn) {
    using enum KelWindow;
    // Stands on the x axis, to the soldier's right, which is where the damage arc has to point.
    SoldierController& enemy = Dummy({10, 0, 0}, true);
    const auto& lowHealth = *Part(BattleIndicators, {"LowHealth"}).GetComponent<CanvasGroup>();
    Wound(Me(), 30, enemy);
    // Health starts at 120: 30 lost leaves 90, and 90 / 120 fills the bar to 0.75.
    EXPECT_EQ(TextOf(Part(BattleEquipment, {"Health", "Value"})), "90");
    EXPECT_FLOAT_EQ(FillOf(Part(BattleEquipment, {"Health", "Bar"})), 0.75f);
    EXPECT_EQ(TextOf(Part(BattleIndicators, {"DamageHP"})), "30");
    const Vec2 arrow = MiddleOf(Part(BattleIndicators, {"Arc"})) - MiddleOf(Window(BattleIndicators).Owner());
    EXPECT_LT(Angle(arrow, Vec2(1, 0)), 3);

    // 20 of 120 are left, low enough for the warning to show.
    Wound(Me(), 70, enemy);
    RunSeconds(3);
    EXPECT_GT(lowHealth.Alpha(), 0.5f);

    // A real death and a new choice of soldier, because the warning and the health must be reset
    // by the respawn itself.
    Play("dummy Killer 0 60 6\nget shot by Killer\nwait 2\nchoose soldier\nwait 3");
    EXPECT_EQ(lowHealth.Alpha(), 0);
    EXPECT_EQ(TextOf(Part(BattleEquipment, {"Health", "Value"})), "120");
    EXPECT_EQ(Part(BattleEquipment, {"Clips"}).ChildCount(), 8);
}

TEST_F(HudTest, MarksOnlyTheOwnHitsAndShowsANickAsItIs) {
    using enum KelWindow;
    SoldierController& enemy = Dummy({10, 0, 0}, true);
    const Image& mark = *Part(BattleCenter, {"Hit"}).GetComponent<Image>();
    // The enemy is hurt, but by another dummy, so the own crosshair must not show a hit.
    Wound(enemy, 5, Dummy({-10, 0, 0}, false));
    EXPECT_EQ(mark.Alpha(), 0);
    Wound(enemy, 5, Me());
    EXPECT_EQ(mark.Alpha(), 1);

    // The nick holds markup and a text key. Both must come out as written, while the words around
    // it are the HUD's own.
    KelGUI::Event(KelEvent::BattleCentralNotification,
                  PackEvent(BattleCentralNotificationMessage{.type = TypeEventBattleCentralNotification::UnitDestroyed,
                                                             .player = "<b>UI_OK</b>"}));
    EXPECT_EQ(TextOf(Part(BattleCenter, {"CentralMessageText"})), "Eliminated <b>UI_OK</b>");

    // A series' notice reads its step, whatever words the series has of its own.
    Get<IPageManager>().Event(
        KelEvent::KillstreakDone,
        PackEvent(KillstreakDoneMessage{
            .killstreak = {.name = KillstreaksNames::Merciless, .text = "UI_Killstreak_Merciless", .uiNumber = 2}}));
    EXPECT_EQ(TextOf(Part(BattleCenter, {"CentralMessageText"})), "Streak II");
}

TEST_F(HudTest, CountsDownAConsumablesActiveTimeAndThenItsCooldown) {
    using enum KelWindow;
    const SceneObject& text = Part(BattleEquipment, {"Slot22", "Text"});
    Me().UseConsumable(22, ButtonMode::Down);
    // The waits add up, so the looks are at 1.2, 7.2 and 31.2 seconds after use. Full green in the
    // colour tells the active time from the cooldown, which has none.
    const std::tuple<float, const char*, float> moments[] = {{1.2f, "4s", 1}, {6, "23s", 0}, {24, "(hidden)", 0}};
    for (const auto& [wait, shown, green] : moments) {
        RunSeconds(wait);
        EXPECT_EQ(TextOf(text), shown);
        EXPECT_EQ(text.GetComponent<Text>()->Color().g, green);
    }
}

TEST_F(HudTest, ShowsSevenBuffsAndOnlyResetsTheTimeOfOneThatComesAgain) {
    using enum KelWindow;
    // Buffs go in through the data container, as the window would get them in a battle.
    const auto add = [&](int id) {
        const std::shared_ptr<IUIBuff> buff = std::make_shared<ShownBuff>(id, Me().Indicator());
        Get<BattleDataContainer>().Reaction(Message::DeBuff, DebuffMessage{.buff = buff, .isAdded = true}.ToParameters());
    };
    add(1);
    RunSeconds(2.1f);
    add(1);
    RunSeconds(2);
    // Measured from the second arrival, 2 seconds ago, and not from the first, 4.1 seconds ago.
    EXPECT_FLOAT_EQ(FillOf(Part(BattleDebuff, {"Elapsed"})), 0.25f);

    // With buff 1 still running this makes eight, one more than is shown.
    for (int id = 2; id <= 8; ++id) add(id);
    RunSeconds(0.5f);
    EXPECT_EQ(Part(BattleDebuff, {"Buffs"}).ChildCount(), 7);
    // The other soldier's death comes first and must leave the seven alone; the own one then
    // clears them.
    for (const bool isOwn : {false, true}) {
        KelGUI::Event(KelEvent::UnitBattleDestroyed, {isOwn ? Me() : Dummy({5, 0, 5}, false)});
        RunFrames(2);
        EXPECT_EQ(Part(BattleDebuff, {"Buffs"}).ChildCount(), isOwn ? 0 : 7);
    }
}

TEST_F(TouchHudTest, TurnsFiresAndSwitchesWeaponsByTouch) {
    using enum KelWindow;
    const Vec2 middle = MiddleOf(Window(BattleCenter).Owner());
    // Touch down in the middle, slide 100 to the right and lift there. The slide alone has to turn
    // the soldier.
    Finger(middle);
    Finger(middle + Vec2(100, 0));
    Finger(middle + Vec2(100, 0), false);
    EXPECT_GT(DeltaAngle(0, Me().Body().EulerAngles().y), 5);

    const auto tap = [&](const char* name) {
        // Down and up at the same point, so the touch counts as a press and not as a drag.
        for (const bool isDown : {true, false}) Finger(MiddleOf(Part(BattleEquipment, {name})), isDown);
        RunSeconds(1);
    };
    // Automatic shooting is switched off first, so that the rounds missing below were spent by the
    // Fire button.
    const SettingChange manual{.tab = SettingsTabs::Controls, .setting = GameSettingsParameter::AutoShooting, .value = false};
    KelGUI::Event(KelEvent::SettingsChanged, KelParams(manual.ToParameters().Values()));
    tap("Fire");
    EXPECT_LT(Me().CurrentWeapon()->AmountLeft(), 30);
    tap("SideWeapon1");
    EXPECT_EQ(Me().CurrentWeaponSlot(), 1);
}

TEST_F(TouchHudTest, TheSpectatorsButtonsActAsTheZoomAndFireKeysOnThePress) {
    using enum KelWindow;
    Play("dummy Watched 3 0 5\nspectate Watched");
    // As the spectator's layout does, which leaves the own soldier's controls out.
    Get<IPageManager>().Hide({BattleEquipment});
    RunFrames(2);
    Testing::Overheard heard;
    KelManager::AddSubscriber(heard);
    const auto mouse = [&](bool isDown) {
        Get<Engine::Input>().Inject(KeyEvent{Key::MouseLeft, isDown});
        RunFrames(3);
    };
    for (const auto& [name, key] : {std::pair{"Zoom", ButtonKey::Zoom}, std::pair{"Fire", ButtonKey::Fire1}}) {
        SCOPED_TRACE(name);
        // Emptied for each button, so the counts below belong to this press alone.
        heard.events.clear();
        // The key event carries no position, so the pointer has to be over the button before the
        // mouse goes down.
        Get<Engine::Input>().Inject(PointerEvent{MiddleOf(Part(BattleSpectator, {name}))});
        mouse(true);
        const auto& pressed = heard.events[KelEvent::Button];
        ASSERT_EQ(pressed.size(), 1u);
        const auto button = UnpackEvent<ButtonMessage>(pressed.front());
        EXPECT_EQ(button.key, key);
        EXPECT_EQ(button.mode, ButtonMode::Down);
        mouse(false);
        // Still one after the release: the button acts on the press and letting go sends nothing
        // more.
        EXPECT_EQ(heard.events[KelEvent::Button].size(), 1u);
    }
    KelManager::RemoveSubscriber(heard);
}

TEST_F(TouchHudTest, KeepsRunningOnceTheStickIsSlidFarUpUntilItIsTouchedAgain) {
    using enum KelWindow;
    const Rect base = RectTransform::Of(Part(BattleJoystick, {"Base"})).ScreenRect();
    // Distances are in heights of the stick's base, so the test holds for any screen size.
    const auto above = [&](float heights) { return base.Center() + Vec2(heights, heights * base.height); };
    // Slides up in steps to 1.6 heights above the middle and lifts there. The soldier must still
    // be running a second later.
    for (const float heights : {0.0f, 1.0f, 1.5f, 1.6f}) Finger(above(heights));
    Finger(above(1.6f), false);
    RunSeconds(1);
    EXPECT_GT(Me().Velocity().z, 3);

    // A fresh touch ends the run, and lifting it so near the middle must not start another.
    for (const float heights : {0.0f, -0.2f}) Finger(above(heights));
    Finger(above(-0.2f), false);
    RunSeconds(1);
    EXPECT_LT(Length(Me().Velocity()), 0.1f);
}

TEST_F(TouchHudTest, ReportsOnlyLongAndStraightSwipes) {
    auto& detector = World::Current().CreateObject("Swipes").AddComponent<UISwipeDetector>();
    // Collects a letter for each swipe, so one comparison checks the number, the directions and
    // the order.
    std::string heard;
    detector.OnHorizontalSwipe.Subscribe(detector, [&](int direction) { heard += direction > 0 ? 'R' : 'L'; });
    detector.OnVerticalSwipe.Subscribe(detector, [&](int direction) { heard += direction > 0 ? 'U' : 'D'; });
    detector.EnableDetection(true);
    const Vec2 start{640, 400};
    // 20 is too short and 21 is enough. (30, 30) is long but as much up as sideways, so it counts
    // as neither. (-21, 5) reads as left and (10, 40) as up.
    for (const Vec2& way : {Vec2(20, 0), Vec2(30, 30), Vec2(-21, 5), Vec2(10, 40)}) {
        Finger(start);
        Finger(start + way);
        Finger(start + way, false);
    }
    EXPECT_EQ(heard, "LU");
}

}  // namespace
}  // namespace Orv
