/*
 * Follows log text from its callers through channels and the structured logger to the engine's
 * handler, which the fixture replaces with one that collects lines. Crash reports are read back
 * from the test's folder as JSON. The tests without the fixture call the context builders and the
 * template renderer directly with fixed input, so their results depend on no running world.
 */
#include "engine/assets/checkout.h"
#include "engine/core/log_context.h"
#include "game/foundation/logging/colored_debug.h"
#include "game/foundation/logging/crash_contexts.h"
#include "game/foundation/logging/engine_console_sink.h"
#include "game/foundation/logging/logs_manager.h"
#include "game/foundation/logging/structured_log.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

using namespace Tamric::Logger;
using testing::ElementsAre;
using testing::HasSubstr;

class LoggingTest : public Testing::WorldTest {
protected:
    LoggingTest() {
        // The level is dropped, so tests compare text and order. Each view is copied into a string
        // before it is stored.
        Log::SetHandler([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }

    std::vector<std::string> lines;
    // Shared with the log under test, so a user set after the log was built still appears in its
    // reports.
    std::shared_ptr<UserInfoProvider> user = std::make_shared<UserInfoProvider>();
};

// Renders one fixed event, so expected strings can be written out in full: the time is
// 14:05:09.042, the message holds the value as v, and the level, left at its default, prints as
// INF.
std::string Rendered(std::string_view outputTemplate, PropertyValue value, const ConsoleTheme& theme = ConsoleTheme::None()) {
    LogEvent event{.timestamp = {.hour = 14, .minute = 5, .second = 9, .millisecond = 42}, .message = MessageTemplate("got {v}")};
    event.properties.Set("v", std::move(value));
    event.properties.Set("SourceContext", Scalar(std::string("Net")));
    return OutputTemplateRenderer(theme, outputTemplate).Format(event);
}

TEST_F(LoggingTest, AChannelFollowsItsLevelAtOnce) {
    LoggersInstaller::InstallBindings(Container::Project());
    // The logger is fetched once and kept. The level change below goes through the manager's
    // channel, and this same reference must obey it without being fetched again.
    const ILogger& http = Container::Project().Get<ILogger>("http");
    http.Warning("dropped");
    // A text passed without arguments is not read as a format, so its braces survive.
    http.Error("{kept}");
    Container::Project().Get<LogsManager>().GetChannel("http")->level.Set(Orv::Logger::LogLevel::Verbose);
    http.Verbose(SenderBase(), "{} of {}", 1, 2);
    EXPECT_THAT(lines, ElementsAre("{kept}", "[SenderBase]: 1 of 2"));
}

TEST_F(LoggingTest, EngineLinesPassTheBridgeOnceAndOwnEventsArePrintedFromTheirLevel) {
    {
        // The inner scope ends the log before the last line is written. That line must still reach
        // the fixture's handler, which shows that the log gives the handler back.
        const StructuredLog log(world, {}, folder.Path(), user);
        Log::Warning("plain");
        // Information lies below the level from which the log's own events are printed, so this
        // leaves no line; the warning after it does, with its level coloured.
        log.Logger().Write(Level::Information, "quiet");
        log.Logger().Write(Level::Warning, "loud");
        Log::Error("grave");
    }
    Log::Info("after");
    EXPECT_THAT(lines, ElementsAre("plain", HasSubstr("<color=#FFFCB4>WRN</color>"), "grave", "after"));
    // With default settings even an error leaves no report file.
    EXPECT_FALSE(std::filesystem::exists(folder / StructuredLog::kCrashReportFile));
}

TEST_F(LoggingTest, ACrashReportHoldsItsContextAndWhatLedToItButNoKey) {
    LoggerInstaller settings;
    settings.useCrashReports = true;
    settings.crashReportKey = "hush";
    const StructuredLog log(world, settings, folder.Path(), user);
    user->SetUserInfo(12345);
    // An ordinary line written earlier turns into the first breadcrumb of the report.
    Log::Info("before");
    // The context has to be a named variable that is alive when the exception is logged; a
    // temporary would be gone at the end of its statement. A component is given, and the report
    // shows the name of its object.
    const LogContext about(&world.CreateObject("Crate").AddComponent<Component>());
    Log::Exception(std::runtime_error("boom"));

    const std::string text = ReadWholeFile(folder / StructuredLog::kCrashReportFile).value();
    const Json report = Json::Parse(text).value();
    EXPECT_EQ(report["level"], "Fatal");
    EXPECT_EQ(report["exception"], "boom");
    EXPECT_EQ(report["extra"]["objectContext"], "Crate");
    EXPECT_EQ(report["user"]["Id"], "12345");
    EXPECT_EQ(report["breadcrumbs"].Items().at(0)["message"], "before");
    EXPECT_THAT(report["contexts"].Members().Keys(), ElementsAre("gpu", "app", "os", "device"));
    // A screen that does not say which way it stands is reported as neither, and with no exchange gone unanswered the
    // game counts as online.
    EXPECT_FALSE(report["contexts"]["device"].Contains("Orientation"));
    EXPECT_EQ(report["contexts"]["device"]["IsOnline"], true);
    EXPECT_EQ(report["contexts"]["app"]["Build"], BuildIdentifier());
    EXPECT_FALSE(BuildIdentifier().empty());
    // The raw text is searched, not the parsed fields, so the key would be noticed wherever in the
    // report it stood.
    for (const char* absent : {"EngineLog", "hush"}) EXPECT_THAT(text, testing::Not(HasSubstr(absent)));
}

TEST_F(LoggingTest, BracketedPiecesTakeTheirColours) {
    ColoredDebug::Log("a [b] c", nullptr, std::vector<std::string>{"red"});
    // With no colour for the bracketed piece, a line with the counts comes first and then the text
    // unchanged, brackets included.
    ColoredDebug::Log("a [b] c", nullptr, std::vector<std::string>{});
    EXPECT_THAT(lines, ElementsAre("a <color=red>b</color> c", "Parts: 2; Colors: 0", "a [b] c"));
}

TEST_F(LoggingTest, ACrashReportNamesTheDeviceByItsUniqueIdentifierAndNotAtAllWithoutOne) {
    EXPECT_EQ(AppContext("5ea1ed5ea1ed")["Hash"], "5ea1ed5ea1ed");
    EXPECT_FALSE(AppContext("").Contains("Hash"));
}

TEST(CrashContexts, TakeTheSystemsDescriptionApart) {
    // Expected values are name, version and kernel version. Android's API level goes into the
    // third, and the bracketed build is left out. For Linux the distribution gives name and
    // version, while the leading 6.1 is the kernel's. Windows takes its version from the brackets,
    // and an unrecognised text leaves all three empty.
    for (const auto& [description, parts] : {std::pair("Android OS 9.1 / API-28 (Maker/build)", "Android OS|9.1|28"),
                                             {"Linux 6.1 Debian 12", "Debian|12|6.1"},
                                             {"Windows 10  (10.0.1)", "Windows 10|10.0.1|"},
                                             {"Abacus", "||"}}) {
        const Json os = OsContext(description);
        EXPECT_EQ(os["Name"].AsString() + "|" + os["Version"].AsString() + "|" + os["KernelVersion"].AsString(), parts);
    }
}

TEST(CrashContexts, TellTheDevicesBatteryScreenAndLineAsTheyAreAndLeaveOutWhatItDoesNotKnow) {
    using enum ScreenOrientation;
    using Battery = PowerState::Battery;
    struct Case {
        DeviceFacts facts;
        std::int64_t batteryLevel;
        bool isCharging;
        std::optional<std::string> orientation;
        std::optional<std::int64_t> dpi;
    };
    // Fractions are cut, not rounded: a charge of 0.579 reads 57 and a density of 96.7 reads 96. A
    // full battery does not count as charging, and both landscape directions read the same. A
    // default power state reads -100.
    const Case cases[] = {
        {{.screenDpi = 96.7f, .orientation = LandscapeLeft, .power = {Battery::Charging, 0.579f}}, 57, true, "Landscape", 96},
        {{.screenDpi = 401, .orientation = Portrait, .power = {Battery::Discharging, 0.2f}}, 20, false, "Portrait", 401},
        {{.orientation = LandscapeRight, .power = {Battery::Full, 1}, .isOnline = false}, 100, false, "Landscape", {}},
        // A machine without a battery, on a display that tells neither its density nor which way it stands.
        {{.power = {}}, -100, false, {}, {}},
    };
    for (const Case& c : cases) {
        const Json device = DeviceContext(c.facts);
        const std::string shown = device.Dump();
        EXPECT_EQ(device["BatteryLevel"].AsInt64(), c.batteryLevel) << shown;
        EXPECT_EQ(device["IsCharging"].AsBool(), c.isCharging) << shown;
        EXPECT_EQ(device["IsOnline"].AsBool(), c.facts.isOnline) << shown;
        // Presence is asked first, so a key that was left out is told apart from one with an empty
        // value.
        EXPECT_EQ(device.Contains("Orientation") ? std::optional(device["Orientation"].AsString()) : std::nullopt, c.orientation);
        EXPECT_EQ(device.Contains("ScreenDpi") ? std::optional(device["ScreenDpi"].AsInt64()) : std::nullopt, c.dpi) << shown;
    }
}

TEST(ConsoleOutput, LaysEventsOutByTemplate) {
    const Scalar text = std::string("x");
    // A list nested in a record, with a NaN inside, makes the renderer recurse and meet a number
    // that JSON cannot express.
    const Structure record{.members = {{"a", Sequence{{Scalar(true), Scalar(std::nan(""))}}}, {"b", text}}, .typeTag = "T"};
    EXPECT_EQ(Rendered(EngineConsoleSink::kDefaultTemplate, text), "[14:05:09.042 INF] [Net] got x\n");
    EXPECT_EQ(Rendered("{Message}", record), R"(got T {a=[True, NaN], b="x"})");
    // The j format writes JSON: NaN becomes a string and the type's tag moves into a $type member.
    EXPECT_EQ(Rendered("{Message:j}", record), R"(got {"a": [true, "NaN"], "b": "x", "$type": "T"})");
    // The number after w cuts the level's name to that length. A width of 3 pads x on the left,
    // and an unknown name still fills its two columns. Properties leaves out v, which the message
    // already shows.
    EXPECT_EQ(Rendered("{Level:w1}|{Level:w5}|{v,3:u}|{Gone,-2}|{Properties}", text), R"(i|Infor|  X|  |{SourceContext="Net"})");
    // Width counts visible characters only: "got 3" has five, so two spaces are added for 7, and
    // the colour tags do not count.
    EXPECT_EQ(Rendered("{Message,7}", Scalar(std::int64_t{3}), ConsoleTheme::Code()),
              "  <color=#DADADA>got </color><color=#B0D6B1>3</color>");
}

}  // namespace
}  // namespace Orv
