/*
 * Drives the debug console through injected keys, text and touches, and checks its command
 * history, its log lines and the build data. The fixture connects first and then listens to the
 * console, so heard holds the messages that the console sends.
 */
#include "engine/assets/checkout.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "game/debug/console/realtime_console.h"
#include "game/debug/development_data.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

using testing::HasSubstr;

class ConsoleTest : public Testing::LinkTest {
protected:
    void SetUp() override {
        Connect();
        console = dynamic_cast<RealtimeConsole*>(&Get<IConsole>());
        console->AddSubscriber(heard);
    }

    void Send(InputEvent event) {
        System<Input>().Inject(std::move(event));
        // Input is injected into a queue of the running game, so frames must pass before a test
        // looks at the result.
        RunFrames(4);
    }

    void Press(Key key) {
        // Press and release are sent apart, with frames between them, so they arrive as two
        // separate changes of the key.
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    RealtimeConsole* console = nullptr;
};

TEST_F(ConsoleTest, TakesCommandsWithHintsAndRemembersThem) {
    Press(Key::BackQuote);
    EXPECT_TRUE(heard.Of(Message::ConsoleStatusChanged).at(0).Get<bool>());
    Send(TextEvent{"fly 22"});
    Press(Key::Backspace);
    Press(Key::Enter);
    // Backspace turned the text into "fly 2". The error names the first word alone, while the
    // history keeps the whole line.
    EXPECT_TRUE(log.TakeErrors("Cheat 'fly' is not found!"));
    EXPECT_THAT(console->History().Tail(1), HasSubstr("fly 2<color=red> - not found!"));

    Send(TextEvent{"n"});
    Press(Key::Tab);
    Press(Key::Enter);
    // Tab completed "n" to "none". Up goes from the newest entry to the oldest and, past the
    // second, starts again at the newest.
    for (const char* earlier : {"none", "fly 2", "none"}) {
        Press(Key::Up);
        EXPECT_EQ(console->TypedText(), earlier);
    }
    Press(Key::BackQuote);
    EXPECT_FALSE(console->IsOpen());
    EXPECT_THAT(heard.Of(Message::Cheat), testing::IsEmpty());
}

TEST_F(ConsoleTest, FourFingersHeldSwitchItOnce) {
    for (int finger = 0; finger < 4; ++finger) System<Input>().Inject(TouchEvent{.finger = finger, .position = {600, 300}});
    // The fingers are not lifted, so the times add up: closed at 1.9 s, open at 2.1 s and still
    // open at 5.1 s. A switch repeated every two seconds would have closed it by then.
    for (const auto [seconds, isOpen] : {std::pair(1.9f, false), {0.2f, true}, {3.0f, true}}) {
        RunSeconds(seconds);
        EXPECT_EQ(console->IsOpen(), isOpen) << seconds;
    }
}

TEST_F(ConsoleTest, ALineOfAnyThreadReachesTheHistoryTheFileAndTheHandlerBefore) {
    // Joined at once, so the line is written before the frame that brings it to the console.
    std::thread([] { Log::Warning("from afar"); }).join();
    RunFrames(1);
    EXPECT_THAT(console->History().Tail(9), HasSubstr("from afar"));
    EXPECT_THAT(ReadWholeFile(options.dataFolder / "Brakmoor.log").value(), HasSubstr("from afar\n"));
    EXPECT_THAT(log.Warnings(), testing::Contains("from afar"));
}

TEST_F(ConsoleTest, TheBuildIsDescribedAndItsFrameRateMeasured) {
    const auto& build = dynamic_cast<DevelopmentData&>(Get<IDevelopmentData>());
    // The line names the platform as the requests name it to the server.
    EXPECT_EQ(build.FullVersionInfo(), "3.07.11523(ANDROID)");
    // Ties the literal above to BuildVersion(), so the two have to change together.
    EXPECT_EQ(build.FullVersionInfo(), fmt::format("{}(ANDROID)", BuildVersion())) << "the screen and --version differ";
    EXPECT_EQ(build.Platform(), "android");
    EXPECT_EQ(build.PhotonVersion(), "3.79EU");
    EXPECT_EQ(build.FPS(), 60) << "a measurement over no time";
    RunSeconds(2.5f);
    EXPECT_NEAR(build.FPS(), 60, 0.1);
}

}  // namespace
}  // namespace Orv
