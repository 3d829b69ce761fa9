/*
 * Checks how settings travel from the window's change event through the options service to the
 * bus, the store, the renderer, the window and the mixer. Change raises the event that a line of
 * the settings window would send, and CloseWindow delivers the message on which values are
 * written. Launch restarts the game, so a value read after it comes from the store and not from
 * memory. The plain tests at the end need no running game: they cover the rule that picks a preset
 * from the device's memory and the packing of the two settings messages.
 */
#include "engine/audio/audio.h"
#include "engine/render/render_system.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/profile/profile_request.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/options/quality_system_requirements.h"
#include "support/bus_recorder.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

using Name = GameSettingsParameter;
using Tab = SettingsTabs;

class Preferences : public Testing::GameTest {
protected:
    void SetUp() override { Launch(); }

    // Quits and starts the game again, so it serves both as the first start and as a restart
    // within a test. The recorder has to subscribe each time, because the options service is
    // looked up anew after the restart.
    void Launch() {
        Quit();
        Play("wait text \"Click to start\"");
        Options().AddSubscriber(heard);
    }
    IOptions& Options() { return Get<IOptions>(); }
    static KeyValueStore& Store() { return KeyValueStore::Current(); }
    static RenderSystem& Renderer() { return System<RenderSystem>(); }
    static const Quality& Drawn() { return Renderer().quality; }
    // Without a value the change carries a null one, as a plain button's would. The change goes
    // through the interface's event and not straight to the service, so the route between them is
    // tested too.
    static void Change(Tab tab, Name setting, const Value& value = {}) {
        KelGUI::Event(KelEvent::SettingsChanged,
                      KelParams(SettingChange{.tab = tab, .setting = setting, .value = value}.ToParameters().Values()));
    }
    // Hands the service the closing message directly, so no settings window has to be open.
    void CloseWindow() { Options().Reaction(Message::WindowClosed, {KelWindow::Settings}); }

    Testing::BusRecorder heard;
};

TEST_F(Preferences, ControlsStartFromTheDesktopsDefaultsAndAreWrittenWhenTheWindowCloses) {
    EXPECT_FALSE(Options().AutoShooting());
    EXPECT_EQ(Options().MouseSensX(), 0.5f);

    // Each row holds the value sent, the value kept and the whole number shown. A slider's 12.5 is
    // kept as 12.5 / 100 = 0.125. Halves are shown rounded to the even neighbour: 12.5 gives 12
    // and 37.5 gives 38. The joystick's 0.7 is already a fraction, so it is kept as sent and shown
    // as 70.
    const std::tuple<Name, float, float, int> cases[] = {{Name::MouseSensitivityX, 12.5f, 0.125f, 12},
                                                         {Name::SmoothingCamera, 37.5f, 0.375f, 38},
                                                         {Name::JoystickSensX, 0.7f, 0.7f, 70}};
    for (const auto [setting, sent, kept, shown] : cases) {
        Change(Tab::Controls, setting, sent);
        EXPECT_EQ(heard.Of(Message::SettingsChanged).back().Get<float>(), kept);
        EXPECT_EQ(Options().GetParameter(setting), shown);
    }
    Change(Tab::Controls, Name::LeftHanded, true);
    // AutoAim belongs to the Controls tab, so the same setting sent under Sound is dropped and
    // keeps its default of true.
    Change(Tab::Sound, Name::AutoAim, false);
    EXPECT_FALSE(Options().LeftHanded());
    EXPECT_TRUE(Options().AutoAim());

    // The closing of another window writes nothing. Without this step the test could not tell a
    // write on closing Settings from a write at each change.
    Options().Reaction(Message::WindowClosed, {KelWindow::Shop});
    EXPECT_NE(Store().GetFloat("ControlsSettings_MouseSensitivityX"), 0.125f);
    CloseWindow();
    EXPECT_EQ(Store().GetFloat("ControlsSettings_MouseSensitivityX"), 0.125f);
    EXPECT_EQ(Store().GetInt("FirstBoot"), 1);

    // These values go into the store behind the service's back, and the service sees them after
    // the restart below.
    Store().SetInt("ControlsSettings_HipFire", 2);
    Store().SetInt("MarkersSettings_Flag", 0);
    Store().SetInt("MarkersSettings_Message", 1);
    Launch();
    // A stored 2 reads as off, so a switch is not simply any number but zero.
    EXPECT_FALSE(Options().HipFire());
    EXPECT_EQ(Options().GetParameter(Name::MarkerFlag), 0);
    // Nothing was stored here for Nick, so this is its default, while Message stays off although a
    // 1 was stored for it.
    EXPECT_TRUE(Options().GetMarker(UnitMarkerType::Nick));
    EXPECT_FALSE(Options().GetMarker(UnitMarkerType::Message));
}

TEST_F(Preferences, TheDesksTabsOfferEveryLineOfTheTable) {
    auto table = Options().Elements();
    std::vector<Name> controls;
    for (const auto& [setting, kind] : table[Tab::Controls]) controls.push_back(setting);
    // The vectors are compared element by element, so a new line in the table, or a changed order,
    // has to be repeated here.
    const std::vector<Name> expected{Name::MouseSensitivityX, Name::MouseSensitivityY, Name::MouseSensitivityOnZoom,
                                     Name::SmoothingCamera,   Name::AutoShooting,      Name::HipFire,
                                     Name::AutoAim,           Name::Acceleration,      Name::JoystickMode};
    EXPECT_EQ(controls, expected);
    EXPECT_TRUE(table[Tab::Main].Contains(Name::Social)) << "only a battle leaves the social line out";
}

TEST_F(Preferences, TheMarkersHoldWhatWasStoredForNoTabReachesThem) {
    EXPECT_EQ(Options().Elements().size(), 4u);
    // The markers' panel is the settings window's fifth, and a line of it would send its place for the tab.
    const auto markersPanel = static_cast<Tab>(4);
    // Two routes are tried, a tab value past the four in the table and a real tab that does not
    // hold the setting. Both must leave the marker as it was and announce nothing.
    Change(markersPanel, Name::MarkerFlag, false);
    Change(Tab::Main, Name::MarkerFlag, false);
    EXPECT_TRUE(Options().GetMarker(UnitMarkerType::Flag));
    EXPECT_TRUE(heard.Of(Message::SettingsChanged).empty());
}

TEST_F(Preferences, OneChangedValueLeavesThePresetAndComesBackAfterARestart) {
    Change(Tab::Graphics, Name::Quality, 2);
    // Choosing a preset announces seven settings, not just the quality itself. A setting added to
    // the presets changes this count and the one in the next test.
    EXPECT_EQ(heard.Of(Message::SettingsChanged).size(), 7u);
    Change(Tab::Graphics, Name::ClippingPlanes, 0);
    EXPECT_EQ(heard.Of(Message::SettingsChanged).back().Get<int>(), 4);
    Change(Tab::Graphics, Name::Textures, 1);
    Change(Tab::Graphics, Name::Effects, 0);
    Change(Tab::Graphics, Name::SyncFrames, true);
    // Five changes were made and two updates followed, so an update does not come with each
    // change.
    EXPECT_EQ(heard.Of(Message::SettingsUpdate).size(), 2u);
    CloseWindow();
    // Two numbers are stored: -1 says that no preset is chosen any more, and 2 keeps the level on
    // which the single values were laid. The restart needs both to show a manual choice and still
    // draw at the right level.
    EXPECT_EQ(Store().GetInt("GraphicsSettings_Quality"), -1);
    EXPECT_EQ(Store().GetInt("GraphicsSettings_CurrentQuality"), 2);

    Launch();
    EXPECT_EQ(Options().VisualGraphicsQuality(), -1);
    EXPECT_EQ(Drawn().level, 2);
    EXPECT_EQ(Drawn().detailDistance, 28) << "the render distance is announced; the detail is the level's";
    EXPECT_EQ(Drawn().textureReduction, 2);
    // Textures and Effects were changed one by one before the restart, and the values drawn now
    // must still differ from full scale and density.
    EXPECT_LT(Drawn().renderScale, 1);
    EXPECT_LT(Drawn().particleDensity, 1);
    EXPECT_EQ(System<Window>().FrameSync(), 2);

    // A stored preset wins over the single values, and one that does not exist gives the default.
    for (const auto [stored, level] : {std::pair{3, 3}, {17, 1}}) {
        Store().SetInt("GraphicsSettings_Quality", stored);
        // This message makes the service read the store again without a restart.
        Options().Reaction(Message::DataInited, {});
        EXPECT_EQ(Drawn().level, level);
        // The scale is back at 1 although the single values were not removed from the store, which
        // shows that the preset overrides them. For the stored 17 there is no preset, and level 1
        // is taken.
        EXPECT_EQ(Drawn().renderScale, 1);
    }
}

TEST_F(Preferences, ManualChangesOnlyTheLevelAndAPresetSwapsTheQualityKeywordOnlyWhenTheLevelMoves) {
    Change(Tab::Graphics, Name::Quality, 0);
    const auto& globals = Renderer().globals;
    EXPECT_TRUE(globals.HasKeyword("QUALITY_LEVEL_0"));
    // The first preset has already been announced, so later counts are measured from here.
    const std::size_t changes = heard.Of(Message::SettingsChanged).size(), updates = heard.Of(Message::SettingsUpdate).size();
    Change(Tab::Graphics, Name::Quality, -1);
    EXPECT_EQ(heard.Of(Message::SettingsChanged).size(), changes);
    EXPECT_EQ(heard.Of(Message::SettingsUpdate).size(), updates);
    EXPECT_EQ(Options().VisualGraphicsQuality(), -1);
    // The two getters part here: the visual quality says what the window shows, -1 for manual,
    // while the graphics quality keeps the level in use, 0.
    EXPECT_EQ(Options().GraphicsQuality(), 0);

    Change(Tab::Graphics, Name::Quality, 3);
    // The old keyword has to go when the new one comes, or two quality levels would be switched on
    // at once.
    EXPECT_FALSE(globals.HasKeyword("QUALITY_LEVEL_0"));
    EXPECT_TRUE(globals.HasKeyword("QUALITY_LEVEL_3"));
    EXPECT_EQ(heard.Of(Message::SettingsChanged).size(), changes + 7);

    // The full-screen line toggles whatever it carries, and says so every time.
    for (const bool fullScreen : {true, false}) {
        // The same false is sent in both rounds, and the mode goes on and then off, so the value
        // sent has no say.
        Change(Tab::Graphics, Name::FullScreen, false);
        EXPECT_EQ(Options().FullScreen(), fullScreen);
    }
    EXPECT_EQ(heard.Of(Message::FullScreenMode).size(), 2u);
}

TEST_F(Preferences, QuittingFromTheWindowKeepsWhatWasChanged) {
    Play("skip to hangar\nshow page Settings");
    Change(Tab::Sound, Name::MasterVolume, 35.f);
    // CloseWindow is not called here, so the value has to be written on the way out.
    Launch();
    EXPECT_EQ(Options().GetSoundVolume(Name::MasterVolume), 0.35f);
    // The mixer does not take the fraction itself. Here -10.5 agrees with ten times the natural
    // logarithm of 0.35, which is about -1.05, and full volume gives 0, the logarithm of 1.
    EXPECT_NEAR(System<Audio>().Mixer().Parameter("MasterVolume"), -10.5f, 0.01f);
    Change(Tab::Sound, Name::MasterVolume, 100.f);
    EXPECT_EQ(System<Audio>().Mixer().Parameter("MasterVolume"), 0);
}

TEST_F(Preferences, ADestroyedPanelLeavesItsWindowAndTheBus) {
    Play("skip to hangar\nshow page Settings\nwait 0.5\nclick PanelTop/Tab#2\nwait 0.5");
    KelController& window = *KelGUI::GetWindowController(KelWindow::Settings);
    const int children = window.Count();
    window.Owner().Find("Panel/Body/Graphics")->Destroy();
    // The destroyed panel leaves the window's count by the end of a frame, so the count is read
    // after one has run.
    RunFrames(1);
    EXPECT_EQ(window.Count(), children - 1);
    // No check follows, because the point is that the event passes without reaching the panel that
    // is gone.
    Change(Tab::Graphics, Name::Quality, 0);
}

TEST_F(Preferences, TheNicknameIsOfferedOnlyWhenItIsNewAndLongEnough) {
    Play("skip to hangar\nshow page Settings");
    Get<IUI>().AddSubscriber(heard);
    const auto asksFor = [&](const std::string& typed) {
        const std::size_t before = heard.Of(Message::UISettingChange).size();
        // LeftControl with A selects the old text, so what is typed replaces it and is not added
        // to it.
        Play(fmt::format("click Login/Field\nkey LeftControl down\nkey A\nkey LeftControl up\ntype \"{}\"\nclick Change", typed));
        const auto changes = heard.Of(Message::UISettingChange);
        // The count is compared first, so the index below it is valid. A message with another text
        // does not pass for the request.
        return changes.size() > before && changes[before].Get<std::string>() == typed;
    };
    // Three letters are too few and four are enough, so the bound lies between "Abc" and "Abcd".
    // The player's present name is refused for being no change, whatever its length.
    EXPECT_FALSE(asksFor("Abc"));
    EXPECT_FALSE(asksFor(Options().PlayerName()));
    EXPECT_TRUE(asksFor("Abcd"));
}

TEST_F(Preferences, ARenameGoesToTheServerAsTypedAndANameItRefusesCostsNothing) {
    Play("skip to hangar\nshow page Settings");
    Testing::BusRecorder asked;
    Get<IStore>().AddSubscriber(asked);
    // The name and the balance are taken before the change, to be compared once the server has
    // refused it.
    const std::string name = Get<IProfile>().PlayerName();
    const Currency balance = Get<IProfile>().Balance();
    // The client logs the server's refusal as an error, and the server is right to refuse.
    log.Tolerate("INTERNAL_INVALID_NICKNAME");
    log.Tolerate("May be incorrect nick name?");
    Change(Tab::Main, Name::Login, std::string("Rook1<b><color="));
    // This has to be an assertion that stops the test, since the next line reads the first
    // request.
    ASSERT_EQ(asked.Of(Message::DataRequest).size(), 1u);
    const auto request = Unpack<ProfileRequest>(asked.Of(Message::DataRequest).front());
    EXPECT_EQ(request.key, DataKey::ChangeNickName);
    // The unfinished tag must arrive untouched, as the client neither strips nor completes it.
    EXPECT_EQ(request.nick, "Rook1<b><color=");
    // The checks below mean something only after the answer has come, so the script waits for the
    // refusal to be shown.
    Play("wait text \"That name cannot be used. Choose another.\"");
    EXPECT_EQ(Get<IProfile>().PlayerName(), name);
    EXPECT_EQ(Get<IProfile>().Balance(), balance);
}

TEST_F(Preferences, ALanguageOutsideTheListIsTheCurrentOne) {
    for (const int index : {-1, 99}) {
        Change(Tab::Main, Name::Language, index);
        // Both indices, one below the list and one beyond it, are announced as 0, the language in
        // use, and not as the number sent.
        EXPECT_EQ(heard.Of(Message::SettingsChanged).back().Get<int>(), 0);
    }
}

TEST_F(Preferences, StartUpFillsTheScreenUnlessTheCommandLineChoseAWindow) {
    for (const bool isWindowed : {true, false}) {
        options.isWindowed = isWindowed;
        // The size is cleared as well, so that the windowed flag alone decides. Both have to be
        // set before Launch, which starts the game with them.
        options.windowSize.reset();
        Launch();
        EXPECT_EQ(System<Window>().IsFullScreen(), !isWindowed);
    }
}

TEST_F(Preferences, HalfTheFrameRateHoldsTheMainLoopBack) {
    Change(Tab::Graphics, Name::SyncFrames, true);
    World& world = Game().GetWorld();
    // The last frame is fixed when the lambda is created, six frames ahead, and the loop quits on
    // reaching it.
    const Subscription counting = world.On(Phase::Tick).Subscribe([&world, last = Time::Frame() + 6] {
        if (Time::Frame() == last) world.Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    Game().Run();
    // With a 60 Hz display six frames take about 100 ms at full rate and 200 ms at half, so 190
    // tells the two apart. There is no upper bound, so a slow machine cannot fail the test.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
}

TEST(DeviceRule, PicksTheLeastOrTheBestPresetOrNone) {
    // Each row holds the memory, the graphics memory and the preset expected. Being short of
    // either memory gives 0: 1499 is too little beside 4000, and so is 0 beside 8000. The best
    // preset, 2, needs both: 3000 with 1000 gets it, while 3000 with 999 gets -1, which means no
    // preset.
    const std::tuple<int, int, int> cases[] = {{1499, 4000, 0}, {8000, 0, 0}, {1500, 500, -1}, {3000, 999, -1}, {3000, 1000, 2}};
    for (const auto [memory, graphicsMemory, preset] : cases) {
        EXPECT_EQ(QualitySystemRequirements().GetQualityByRequirements(memory, graphicsMemory), preset) << memory;
    }
}

TEST(SettingChanges, ReadTheValueWhereverTheSenderPutItAndLeaveANullOneOut) {
    const SettingChange slider{.tab = Tab::Sound, .setting = Name::MusicVolume, .value = 40.0f};
    const SettingChange button{.tab = Tab::Graphics, .setting = Name::FullScreen};
    // The null value is left out of the bag, so the tab and the setting remain.
    EXPECT_EQ(button.ToParameters().Values().size(), 2u);
    // The second bag holds the same three values in reverse, so reading must go by their types and
    // not by their places.
    for (const Parameters& bag : {slider.ToParameters(), Parameters{40.0f, Name::MusicVolume, Tab::Sound}}) {
        const SettingChange read = SettingChange::FromParameters(bag);
        EXPECT_EQ(read.tab, Tab::Sound);
        EXPECT_EQ(read.setting, Name::MusicVolume);
        EXPECT_EQ(read.Amount(), 40.0f);
        // A number is neither a switch nor a text: reading it as one gives false or a null pointer
        // and does not fail.
        EXPECT_FALSE(read.IsOn());
        EXPECT_EQ(read.Text(), nullptr);
    }
    EXPECT_TRUE(SettingChange::FromParameters(button.ToParameters()).value.IsNull());
}

TEST(SettingAnnouncements, AMarkersSwitchFollowsItsMarkerWhileAnotherSettingsSwitchIsItsValue) {
    // For a marker the value names which marker is meant, so its on or off needs a field of its
    // own.
    const SettingAnnouncement marker{.setting = Name::Markers, .value = UnitMarkerType::Nick, .isShown = false};
    const SettingAnnouncement fullScreen{.setting = Name::FullScreen, .value = true};
    const auto readMarker = SettingAnnouncement::FromParameters(marker.ToParameters());
    const auto readFullScreen = SettingAnnouncement::FromParameters(fullScreen.ToParameters());
    EXPECT_EQ(readMarker.value.Get<UnitMarkerType>(), UnitMarkerType::Nick);
    EXPECT_EQ(readMarker.isShown, std::optional(false));
    EXPECT_TRUE(readFullScreen.value.Get<bool>());
    // The empty optional tells a reader that the value itself is the switch, which a plain false
    // could not.
    EXPECT_EQ(readFullScreen.isShown, std::nullopt);
}

}  // namespace
}  // namespace Orv
