/*
 * Pins the exact results of small helpers for text, time, colour, input, money and save files, and
 * of a small neuron net, odd edge cases included. Plain functions are mostly run through tables
 * that pair an input with its expected output. Tests that need scene objects, the window or the
 * collected errors run on Testing::WorldTest under a local alias. Each test builds the data it
 * checks.
 */
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/components/neuron_net.h"
#include "game/foundation/helpers/collection_helpers.h"
#include "game/foundation/helpers/json_controller.h"
#include "game/foundation/helpers/layer_helpers.h"
#include "game/foundation/helpers/math_helpers.h"
#include "game/foundation/helpers/render_helpers.h"
#include "game/foundation/helpers/scene_helpers.h"
#include "game/foundation/helpers/text_helpers.h"
#include "game/foundation/helpers/time_helpers.h"
#include "game/foundation/json/json_prefs.h"
#include "game/server_link/http/data_key.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

TEST(ToolHelpers, WriteTimesAsClockTexts) {
    // The hours part appears only from 3600 seconds on: 3725 is 3600 + 2 * 60 + 5 and gets three
    // parts, while 600 gets two.
    const std::pair<int, const char*> times[] = {{3725, "01:02:05"}, {59, "00:59"}, {600, "10:00"}, {3600, "01:00:00"}};
    for (const auto [seconds, text] : times) EXPECT_EQ(ExtensionMethods::ToTime(seconds), text) << seconds;
    // Fractions of a second are cut off. Rounding 59.9 would give 01:00.
    EXPECT_EQ(ExtensionMethods::ToTime(59.9f), "00:59");
    // The zero goes in front of whatever is below ten, sign included, which is how -3 becomes
    // "0-3".
    const std::pair<int, const char*> numbers[] = {{7, "07"}, {10, "10"}, {-3, "0-3"}};
    for (const auto [number, text] : numbers) EXPECT_EQ(ExtensionMethods::TimeFormat(number), text) << number;
}

// Zero is the start of 1971, so these numbers are 365 days (31536000 seconds) smaller than
// ordinary Unix times and must not be mixed with them.
TEST(ToolHelpers, CountStoredTimesFromThe1971Epoch) {
    const Engine::DateTime start{.year = 1971};
    EXPECT_EQ(MiscTools::ConvertToUnixTimestamp(start), 0);
    // One day is 86400 seconds, and the 900 milliseconds are dropped, not rounded up to another
    // second.
    EXPECT_EQ(MiscTools::ConvertToUnixTimestamp(Engine::DateTime{.year = 1971, .day = 2, .millisecond = 900}), 86400);
    EXPECT_EQ(MiscTools::ConvertFromUnixTimestamp(86400 + 3600), (Engine::DateTime{.year = 1971, .day = 2, .hour = 1}));
    EXPECT_EQ(MiscTools::TimestampToDate(0, true), start);
}

TEST(ToolHelpers, WriteColoursAsBytesAndHexadecimalDigits) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A channel is scaled by 255 and cut: 0.5 gives 127.5 and then 127. Infinity has to give the
    // lowest int, a result that a plain C++ cast does not promise.
    const std::pair<float, int> channels[] = {{1, 255}, {0.5f, 127}, {0, 0}, {kInf, std::numeric_limits<int>::min()}};
    for (const auto [channel, value] : channels) EXPECT_EQ(ExtensionMethods::ToColor(channel), value) << channel;
    // The digits run red, green, blue, alpha, and the prefix is whatever the caller passes. The
    // half channel is 127, or 7F, as in the table above.
    EXPECT_EQ(HelpTools::To2DToolKitColorFormatString(Color{1, 0.5f, 0, 1}, "#"), "#FF7F00FF");
}

TEST(ToolHelpers, ShapeTextsAndFindCharacters) {
    const std::vector<std::string> texts{"a", "b", "c"};
    // A line break precedes each joined element, the first one too, so the result never starts
    // directly with text.
    EXPECT_EQ(ExtensionMethods::Concat(&texts, 1), "\nb\nc");
    EXPECT_EQ(ExtensionMethods::Concat(&texts, 0, 2), "\na\nb");
    EXPECT_EQ(ExtensionMethods::Concat(nullptr, 0), "");
    // Only the first letter of the whole text becomes a capital. The second word is lowered as
    // well.
    EXPECT_EQ(HelpTools::MakeFirstLetterBigAndSmallAnother("hELLO wORLD"), "Hello world");
    // Eight bytes make two groups of three with two left over, hence the single padding sign at
    // the end.
    EXPECT_EQ(MiscTools::Base64Encode("Brakmoor"), "QnJha21vb3I=");
    EXPECT_EQ(MiscTools::FindFirstInString("ab3c", [](char32_t c) { return c >= U'0' && c <= U'9'; }), 2);
    // No match is reported as -1, so a caller must test for it before using the result as an
    // index.
    EXPECT_EQ(MiscTools::FindFirstInString("abc", [](char32_t) { return false; }), -1);
    EXPECT_EQ(MiscTools::CheckIfNull(nullptr, "unit"), "unit is NULL");
}

TEST(ToolHelpers, BendSticksAndClampTurns) {
    // A sensitivity of 0.5 leaves the stick as it is, 0 cubes it (0.5 becomes 0.125) and 1 takes
    // the cube root (0.512 becomes about 0.8).
    EXPECT_FLOAT_EQ(HelpTools::ApplySensitivity(0.6f, 0.5f), 0.6f);
    EXPECT_FLOAT_EQ(HelpTools::ApplySensitivity(0.5f, 0), 0.125f);
    // The root and PowerA are held only to a loose tolerance, so code that needs an exact power
    // can't count on them.
    EXPECT_NEAR(HelpTools::ApplySensitivity(0.512f, 1), 0.8f, 0.02f);
    EXPECT_NEAR(HelpTools::PowerA(8, 1.0 / 3), 2, 0.1);
    const std::tuple<float, float, float, float> angles[] = {{30, -45, 45, 30}, {60, -45, 45, 45}, {-60, -45, 45, -45}};
    for (const auto [value, min, max, clamped] : angles) EXPECT_FLOAT_EQ(HelpTools::ClampAngle(value, min, max), clamped);
    // A vector to the right gives -90 here, where the usual angle from the x axis would be 0.
    EXPECT_FLOAT_EQ(ExtensionMethods::AngleSigned(Vec2(1, 0)), -90);
}

TEST(ToolHelpers, ReadBalancesByCurrencyName) {
    // Letter case does not matter in currency names. "bad" names no currency and "lots" is no
    // number, so neither leaves an entry and the count stays at two.
    const JsonPrefs prefs(R"({"money": {"gold": 5, "bad": 1, "SILVER": 20, "exp": "lots"}, "none": 3})");
    const Currency balance = ValueCurrency(prefs, "money");
    EXPECT_EQ(balance.Gold(), 5);
    EXPECT_EQ(balance.Silver(), 20);
    EXPECT_EQ(balance.Count(), 2);
    // A value that is not an object reads as an empty balance.
    EXPECT_EQ(ValueCurrency(prefs, "none").Count(), 0);
}

TEST(ToolHelpers, NameTheFieldOfARequestsSubject) {
    // The first three keys have a field name of their own. BuyUnit stands for the fallback, where
    // the key's own name is returned.
    const std::pair<DataKey, const char*> keys[] = {{DataKey::InstallDecal, "decalId"},
                                                    {DataKey::BuyConsumable, "consumableId"},
                                                    {DataKey::BuyCamouflage, "camouflageId"},
                                                    {DataKey::BuyUnit, "BuyUnit"}};
    for (const auto [key, name] : keys) EXPECT_EQ(GetKeyParameter(key), name);
}

TEST(ToolHelpers, DeleteOnlyTheNumberedSavesAndLeaveTheSettings) {
    Testing::TemporaryFolder folder;
    const JSONController saves(folder.Path());
    // The saves must succeed before the deletion means anything, since a file that was never
    // written would also pass as deleted.
    ASSERT_TRUE(saves.Save(3, "{}"));
    ASSERT_TRUE(saves.Save(-1, "[]"));
    Engine::WriteWholeFile(saves.Folder() / "settings.txt", "keep");
    // "07" reads as the number 7, but Save writes that number without a leading zero, so this file
    // is not one of its own and has to survive.
    Engine::WriteWholeFile(saves.Folder() / "07.txt", "keep");
    EXPECT_EQ(Engine::ReadWholeFile(saves.Folder() / "3.txt"), "{}");
    saves.DeleteJsonFolder();
    EXPECT_FALSE(std::filesystem::exists(saves.Folder() / "3.txt"));
    EXPECT_FALSE(std::filesystem::exists(saves.Folder() / "-1.txt"));
    EXPECT_TRUE(std::filesystem::exists(saves.Folder() / "settings.txt"));
    EXPECT_TRUE(std::filesystem::exists(saves.Folder() / "07.txt"));
}

TEST(ToolHelpers, DrawElementsOfTheAskedType) {
    const std::vector<Value> values{Value(4)};
    // With a single element the random draw has one possible outcome, which makes it testable
    // without a seed.
    EXPECT_EQ(ExtensionMethods::RandomElement<int>(values), 4);
    EXPECT_EQ(ExtensionMethods::RandomElement<int>({}), std::nullopt);
    // An element of another type throws. Only an empty collection yields nullopt.
    EXPECT_THROW(ExtensionMethods::RandomElement<std::string>(values), std::bad_cast);
    const std::vector<int> empty;
    EXPECT_TRUE(HelpTools::IsEmptyCollection(&empty));
    // The type has to be spelled out because it can't be deduced from nullptr. A null collection
    // counts as empty.
    EXPECT_TRUE(HelpTools::IsEmptyCollection<std::vector<int>>(nullptr));
}

using ToolScene = Testing::WorldTest;

/// A component for the tests to add.
class Marker final : public Component {};

TEST_F(ToolScene, AddAComponentOnlyWhereThereIsNone) {
    using Adder = Marker& (*)(SceneObject&);
    // Both helpers share one signature, so the same checks run on each. Every pass makes a new
    // object, otherwise the second helper would find the first one's Marker.
    for (const Adder add : {Adder(&ExtensionMethods::GetOrAdd<Marker>), Adder(&HelpTools::AddComponentIfNotPresent<Marker>)}) {
        SceneObject& object = world.CreateObject("Holder");
        Marker& added = add(object);
        // Comparing addresses shows that the second call hands back the existing component and not
        // an equal new one.
        EXPECT_EQ(&add(object), &added);
        EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
    }
}

TEST_F(ToolScene, TellTheStandInForAPictureThatFailedToLoad) {
    const auto texture = [](int side, Sampling sampling, std::string name = {}) {
        auto made = std::make_shared<Texture>(Bitmap(side, side), sampling);
        made->SetAssetName(std::move(name));
        return made;
    };
    constexpr Sampling kStandIn{.smooth = true, .repeats = true, .mipmaps = false};
    const std::pair<std::shared_ptr<Texture>, bool> cases[] = {
        {texture(8, kStandIn), true},
        {texture(8, kStandIn, "Flag"), false},
        {texture(16, kStandIn), false},
        {texture(8, {.smooth = false, .repeats = true}), false},
        {texture(8, {.smooth = true, .repeats = false}), false},
        {texture(8, {.smooth = true, .repeats = true, .mipmaps = true}), false},
        {nullptr, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(MiscTools::isErrorImage(cases[i].first.get()), cases[i].second) << i;
}

TEST_F(ToolScene, AllowOrHoldTheTurnsOfTheScreen) {
    // Setting both values in turn makes the test independent of the window's initial state, as one
    // of the two calls must change it.
    MiscTools::SetScreenAutoOrientation(world.Get<Window>(), false);
    EXPECT_FALSE(world.Get<Window>().AllowsAutoLandscapeRotation());
    MiscTools::SetScreenAutoOrientation(world.Get<Window>(), true);
    EXPECT_TRUE(world.Get<Window>().AllowsAutoLandscapeRotation());
}

TEST_F(ToolScene, LogTheLayersOfAMask) {
    std::vector<std::string> lines;
    Log::SetHandler([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    // Bits 0 and 2 make 1 + 4 = 5, the number shown in the heading. Each layer then gets a log
    // entry of its own, lowest first.
    MiscTools::ShowMaskLayers("Shots", LayerMask{(1u << 0) | (1u << 2)});
    EXPECT_EQ(lines, (std::vector<std::string>{"Layers for mask 'Shots (5)':", LayerName(0) + " (0)", LayerName(2) + " (2)"}));
}

TEST(NeuronNet, MeasuresItsErrorOverEveryPass) {
    const float results[] = {0.3404914f};
    // The error is measured against an ideal of 1: (1 - 0.3404914) squared is 0.4349517, and its
    // root is 0.6595086.
    EXPECT_NEAR(MSE().Calculate(1, results), 0.4349517f, 1e-6f);
    EXPECT_NEAR(RootMSE().Calculate(1, results), 0.6595086f, 1e-6f);
    // Derivative takes the neuron's output and not its input: 0.5 * (1 - 0.5) = 0.25.
    EXPECT_NEAR(Sigmoid().Derivative(0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(HypTangent().Calculate(0.5f), std::tanh(0.5f), 1e-6f);

    InputNeuron input;
    input.Init(0, {2.0f});
    // An input neuron keeps the value given to Init, and SetOutput has no effect on it. A bias
    // neuron likewise stays at 1 whatever its input.
    input.SetOutput(9);
    EXPECT_EQ(input.Output(), 2);
    BiasNeuron bias;
    bias.SetInput(5);
    EXPECT_EQ(bias.Output(), 1);
}

using NeuronNetScene = Testing::WorldTest;

TEST_F(NeuronNetScene, AddsToItsInputsAgainOnASecondPass) {
    // The class has to be registered before Make, because the JSON asks for the component by name.
    Classes().Add<NeuronNet>();
    NeuronNet& net = Make(R"({"name": "Net", "components": {"NeuronNet": {}}})")
                         .GetComponent<NeuronNet>()
                         ->Owner()
                         .GetOrAddComponent<NeuronNet>();
    net.Calculate();
    ASSERT_EQ(net.Results().size(), 1u);
    EXPECT_NEAR(net.Results()[0], 0.3404914f, 1e-6f);
    EXPECT_NEAR(net.GetNeuronById(2)->Input(), 0.45f, 1e-6f);
    // Inputs and results are not reset between passes: the input doubles from 0.45 to 0.9 and a
    // second result is appended to the first.
    net.Calculate();
    EXPECT_NEAR(net.GetNeuronById(2)->Input(), 0.9f, 1e-6f);
    EXPECT_EQ(net.Results().size(), 2u);

    // A new HiddenNeuron has the id 0, which the net already holds, so adding it logs an error.
    net.AddNeuron(std::make_shared<HiddenNeuron>());
    ASSERT_EQ(errors.size(), 1u);
    // The text has to match the logged message letter for letter, spelling included.
    EXPECT_NE(errors[0].find("Net already containd neuron with id: 0"), std::string::npos);
    errors.clear();
}

}  // namespace
}  // namespace Orv
