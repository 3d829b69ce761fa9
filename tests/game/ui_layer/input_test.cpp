/*
 * Plays key and pointer steps against the running game and checks what the input service announces
 * on its bus, what it records and who holds control of the unit. The fixture enters the hangar and
 * subscribes one recorder to the service. Pressed turns the button messages of a script into a
 * string of names, while other tests hand messages straight to the service's Reaction.
 */
#include "engine/input/input.h"

#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/input_player.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/ui_layer/input/base_screen_control.h"
#include "game/ui_layer/input/input_controller.h"
#include "support/bus_recorder.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

class Devices : public Testing::GameTest {
protected:
    void SetUp() override {
        Play("skip to hangar");
        Service().AddSubscriber(heard);
    }

    // The cast to a reference throws if another implementation is bound, so a wrong setup fails
    // here and not in a later check.
    InputController& Service() { return dynamic_cast<InputController&>(Get<IInput>()); }
    static bool ControlsUnit() { return Tamric::Input::Player().IsCategoryEnabled("Battle"); }

    /// The buttons that go down while the steps are played.
    std::string Pressed(std::string_view steps) {
        // The recorder keeps everything since SetUp, so the names start from the count taken
        // before the steps.
        const std::size_t before = heard.Of(Message::Button).size();
        Play(steps);
        const auto buttons = heard.Of(Message::Button);
        std::string names;
        for (std::size_t i = before; i < buttons.size(); ++i) {
            if (buttons[i].Get<ButtonMode>() == ButtonMode::Down) names += EnumName(buttons[i].Get<ButtonKey>());
        }
        return names;
    }

    Testing::BusRecorder heard;
};

TEST_F(Devices, TheConsoleAndAWindowKeepControlFromTheUnit) {
    EXPECT_FALSE(ControlsUnit());
    Service().Reaction(Message::ConsoleStatusChanged, {true});
    // With the console open, Tab and Escape send nothing, and LeftAlt still frees the cursor.
    EXPECT_EQ(Pressed("key Tab\nkey Escape\nkey LeftAlt"), "Cursor");
    EXPECT_FALSE(ControlsUnit());
    Service().Reaction(Message::ConsoleStatusChanged, {false});
    EXPECT_TRUE(ControlsUnit());

    Play("key LeftAlt down");
    EXPECT_FALSE(ControlsUnit());
    // The window opens while LeftAlt is held, so releasing the key must not hand control back: the
    // window still holds it.
    Service().Reaction(Message::WindowOpened, {KelWindow::EndBattle});
    Play("key LeftAlt up");
    EXPECT_FALSE(ControlsUnit());
}

TEST_F(Devices, WhatIsDeniedIsNeitherSentNorRecorded) {
    Service().Reaction(Message::EnableButton, EnableButtonMessage{.key = ButtonKey::Tab, .isEnabled = false}.ToParameters());
    EXPECT_EQ(Pressed("key Tab\nkey T"), "BattleChat");
    Service().Reaction(Message::EnableButton, EnableButtonMessage{.key = ButtonKey::Tab, .isEnabled = true}.ToParameters());
    EXPECT_EQ(Pressed("key Tab"), "Tab");

    Service().Reaction(Message::EnableAxis, EnableAxisMessage{.axis = Axis::Vertical, .isEnabled = false}.ToParameters());
    Service().EnableControls(false);
    EXPECT_EQ(heard.Of(Message::Axis).size(), 3u);
    // Both axes are sent alike, but Vertical was denied above and stays 0 in the record, while
    // Horizontal is kept.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        Service().Reaction(Message::Axis, AxisMessage{.axis = axis, .value = 0.5f, .sender = InputSender::UI}.ToParameters());
    InputLoggersContainer& record = Service().LoggerContainer();
    record.SetAxis(InputSender::External, Axis::Horizontal, -0.5f);
    record.SetAxis(InputSender::Archive, Axis::Horizontal, 1);
    // The UI's 0.5 stands although two other senders wrote later. It is neither the last value,
    // nor the largest, nor the sum, which would be 1.
    EXPECT_EQ(record.GetAxis(Axis::Horizontal), 0.5f);
    EXPECT_EQ(record.GetAxis(Axis::Vertical), 0);
}

TEST_F(Devices, TypedKeysGoToTheFieldAloneButForEscape) {
    Play("show page Settings\nclick Login/Field");
    // The Enter at the end also leaves the field, which is why the same T reaches the game on the
    // next line.
    EXPECT_EQ(Pressed("key T\nkey Backspace\nkey BackQuote\nkey Enter down\nwait 0.1\nkey Enter up"), "");
    EXPECT_EQ(Pressed("key T"), "BattleChat");
    EXPECT_EQ(Pressed("click Login/Field\nkey Escape"), "Esc");
}

TEST_F(Devices, EachChangeOfDeviceIsAnnouncedOnce) {
    // Three keys make two changes, because PadWest comes from the device that PadNorth already
    // announced.
    Play("key PadNorth\nkey PadWest\nkey K");
    const auto changes = heard.Of(Message::InputTypeChanged);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Get<ControlsType>(), ControlsType::Gamepad);
    EXPECT_EQ(changes[1].Get<ControlsType>(), ControlsType::MouseAndKeyboard);
}

TEST_F(Devices, AlwaysRunHoldsOnlyTheForwardAxis) {
    Tamric::Input::SetAlwaysRun(true);
    EXPECT_EQ(Tamric::Input::GetAxis("Vertical"), 1);
    EXPECT_EQ(Tamric::Input::GetAxis("Horizontal"), 0);
}

TEST_F(Devices, AnOnScreenControlTellsWhetherItWorks) {
    auto& control = World::Current().CreateObject("Fire").AddComponent<Tamric::ScreenControls::BaseScreenControl>();
    std::vector<bool> told;
    const Subscription listening = control.StateChangedAction.Subscribe([&](auto&, bool works) { told.push_back(works); });
    control.SetEnabled(false);
    control.Deactivate();
    control.SetEnabled(true);
    control.Activate();
    control.SetIsEnabled(true);
    // Five calls give three notices, so a listener must not expect one for each call.
    EXPECT_THAT(told, testing::ElementsAre(false, false, true));
}

}  // namespace
}  // namespace Orv
