/*
 * Holds value helpers to their exact rounding, fallback and tolerance rules, which often differ
 * from those of the standard functions. JSON is read by path through JsonPrefs and by key through
 * Extract and ExtractOrDefault, and an unreadable value ends in a fallback or an untouched
 * variable. The tests that count random draws reseed the generator first, so that their counts
 * repeat. The geometry tests cover tolerances and results beyond the ends of a segment, and also
 * which copies share a line.
 */
#include <gmock/gmock.h>

#include "game/foundation/geometry/areas.h"
#include "game/foundation/helpers/collection_helpers.h"
#include "game/foundation/helpers/enum_helpers.h"
#include "game/foundation/helpers/material_quality.h"
#include "game/foundation/helpers/math_helpers.h"
#include "game/foundation/helpers/random_helpers.h"
#include "game/foundation/helpers/rich_text.h"
#include "game/foundation/helpers/smoothed_average_float.h"
#include "game/foundation/helpers/text_helpers.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {
namespace {

using namespace ExtensionMethods;
using testing::ElementsAre;

TEST(JsonReaders, FollowPathsConvertLenientlyAndFallBack) {
    JsonPrefs prefs(R"({"units": [{"id": "7", "mass": 2.5, "level": "mobilemax"}], "big": 5000000000, "none": null})");
    // Texts holding a number are converted, fractions are reduced to whole numbers, and level
    // names are matched without regard to case.
    EXPECT_EQ(prefs.ValueInt("units/0/id"), 7);
    EXPECT_EQ(prefs.ValueInt("units/0/mass"), 2);
    EXPECT_EQ(prefs.Value<MaterialQualityLevel>("units/0/level"), MaterialQualityLevel::MobileMax);
    // The fallback covers an index past the end or below zero, a name used on an array, an object,
    // a number above the int range (2147483647) and null.
    for (const char* path : {"units/1/id", "units/-1/id", "units/x", "units/0", "big", "none"})
        EXPECT_EQ(prefs.ValueInt(path, -9), -9) << path;

    // Only keys that hold a container count as groups, so "big" and "none" are absent.
    EXPECT_THAT(prefs.ChildGroups(), ElementsAre("units"));
    prefs.BeginGroup("units/0");
    EXPECT_THAT(prefs.ChildKeys(), ElementsAre("id", "mass", "level"));
    prefs.EndGroup();
    // EndGroup leaves one level and not the whole path passed to BeginGroup: after "units/0" the
    // reader still stands in "units", so "0/id" resolves.
    EXPECT_EQ(prefs.ValueString("0/id"), "7");

    int kept = 4;
    const Json record = Json::Object({{"n", "many"}});
    EXPECT_FALSE(Extract(record, "n", kept));
    // With false as the last argument an unreadable value is not reported as a failure. The result
    // is then true although the variable was not written.
    EXPECT_TRUE(Extract(record, "n", kept, false));
    EXPECT_EQ(kept, 4);
}

TEST(JsonReaders, ReadAmountsAsWholeNumbersOrDecimalsByTheirKind) {
    const Json record = *Json::Parse(R"({"half": 2.5, "odd": 3.5, "text": "12", "point": "12.0", "yes": true,
                                         "huge": 3000000000, "exponent": "1e3", "number": 1e3})");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A text must be a plain whole
    // number, so "12.0" and "1e3" fall back, while the JSON number 1e3 is read as 1000.
    const std::pair<const char*, int> wholes[] = {{"half", 2}, {"odd", 4},   {"text", 12},     {"point", -1},
                                                  {"yes", 1},  {"huge", -1}, {"exponent", -1}, {"number", 1000}};
    for (const auto& [key, whole] : wholes) EXPECT_EQ(ExtractOrDefault(record, key, -1), whole) << key;
    // As a decimal the text "12.0" is accepted, but an exponent inside a text still falls back.
    const std::pair<const char*, Decimal> amounts[] = {
        {"half", *Decimal::Parse("2.5")}, {"point", 12}, {"exponent", -1}, {"number", 1000}};
    for (const auto& [key, amount] : amounts) EXPECT_EQ(ExtractOrDefault(record, key, Decimal(-1)), amount) << key;
}

TEST(TextHelpers, MarkUpAndRename) {
    // Later styles wrap earlier ones, so italic ends up outside bold, with size and then colour
    // inside both. Keys ignore case, and the unknown "weight" is skipped.
    EXPECT_EQ(FormatString("x", "style:b,i;size:12;weight:3;COLOR:red"), "<i><b><size=12><color=red>x</color></size></b></i>");
    EXPECT_EQ(ToHex({1, 0.5f, 0}), "#FF7F00");
    // A run of capitals stays together until the one that starts a word. Digits and underscores
    // become words of their own.
    for (const auto& [name, words] : {std::pair("UIWindow", "UI Window"), {"Tier10Tank", "Tier 10 Tank"}, {"A_B", "A _ B"}}) {
        EXPECT_EQ(EnumExtensions::ToFriendlyString(name), words);
    }
    // A name that already has the wanted suffix gets it once more, so that the switch finds no variant and keeps it.
    const std::tuple<MaterialQualityLevel, std::string_view, std::string_view> variants[] = {
        {MaterialQualityLevel::MobileMax, "Rock_mat (Instance)", "Rock_max"},
        {MaterialQualityLevel::MobileDefault, "Rock_umax", "Rock_mat"},
        {MaterialQualityLevel::StanaloneMax, "Rock", "Rock_umax"},
        {MaterialQualityLevel::MobileMax, "Rock_max", "Rock_max_max"},
    };
    // The "(Instance)" ending is removed along with the old suffix in the first row. A name
    // without a suffix, as in the third, simply gains one.
    for (const auto& [level, name, variant] : variants) EXPECT_EQ(GetMaterialName(level, name), variant) << name;

    MaterialQualityLevel level{};
    // This parser is strict: a name in the wrong case and a number are both refused, unlike the
    // JSON reader, which accepts "mobilemax".
    for (const char* text : {"mobilemax", "1"}) EXPECT_FALSE(HelpTools::TryParseToEnum(text, level)) << text;
}

TEST(MathHelpers, RoundAndWrapTheirOwnWay) {
    // 0.125 is exact in binary and so a true tie, which goes to the even digit.
    EXPECT_EQ(ExtensionMethods::Round(0.125f, 2), 0.12f);
    // A remainder of exactly half the step goes down, so 15 in tens gives 10. For a negative value
    // the result lies towards zero: -19 gives -10, not the nearer -20.
    for (const auto [value, step, rounded] : {std::tuple(17, 5, 15), {18, 5, 20}, {15, 10, 10}, {16, 10, 20}, {-19, 10, -10}}) {
        EXPECT_EQ(MiscTools::Round(value, step), rounded) << value;
    }
    // A negative multiple of the length gives the length itself and not 0, so code that uses the
    // result as an index must allow for 5 here.
    for (const auto [value, wrapped] : {std::pair(7, 2), {-3, 2}, {-5, 5}}) EXPECT_EQ(IntExtensions::Repeat(value, 5), wrapped);
    // The result 4 is -1 + 5. Steps of 3, the distance from 2 to 5, would have led to 2 or 5.
    EXPECT_EQ(IntExtensions::Repeat(-1, 2, 5), 4);
    EXPECT_NEAR(AngleSigned(kRight, kForward, kUp), -90, 1e-3);
    // The sum is divided by the number of chosen components: (1 + 4) / 2.
    EXPECT_EQ(VectorsExtensions::AverageComponent(Vec3(1, 2, 4), true, false, true), 2.5f);
    EXPECT_EQ(SafeLinq::Max(std::vector<int>()), 0);
}

TEST(WeightedChoice, NeverDrawsTheTotalSoTheLastWeightedIndexHasOneUnitLess) {
    struct Case {
        std::vector<int> weights;
        int index;
    };
    // With weights of 1 and 1 the second index is the one that loses its only unit, so index 0 is
    // certain. Empty lists and lists without weight also give 0.
    const std::vector<Case> always{{{0, 5}, 1}, {{5, 0}, 0}, {{1, 1}, 0}, {{}, 0}, {{0, 0}, 0}, {{0, 4}, 1}, {{1}, 0}};
    Random::Reseed(1);
    for (const Case& given : always) {
        for (int draw = 0; draw < 200; ++draw) ASSERT_EQ(MiscTools::GetRandomIndex(given.weights), given.index) << draw;
    }

    std::array<int, 2> drawn{};
    // Weights of 50 and 50 leave 99 equally likely outcomes, 50 of them for index 0: 9900 * 50 /
    // 99 = 5000.
    for (int draw = 0; draw < 9900; ++draw) ++drawn.at(MiscTools::GetRandomIndex(std::array{50, 50}));
    EXPECT_NEAR(drawn[0], 5000, 250);

    std::array<int, 4> bots{};
    // Of a total of 6 five outcomes remain, three for index 0 and one each for 1 and 2, so index 3
    // is never drawn.
    for (int draw = 0; draw < 2000; ++draw) ++bots.at(MiscTools::GetRandomIndex(std::array{3, 1, 1, 1}));
    EXPECT_EQ(bots[3], 0);
    EXPECT_GT(bots[2], 0);
}

TEST(WeightedChoice, SeveralValuesAreDrawnInProportionAndWithoutWeightTheLast) {
    Random::Reseed(1);
    std::array<int, 2> drawn{};
    // Here the last weighted entry keeps its full share, so both values come up about 1000 times.
    // GetRandomIndex would never reach index 2 with these weights.
    for (const int value : MiscTools::GetRandomFromSeveral(std::array{1, 0, 1, 0}, std::vector{0, 0, 1, 0}, 2000))
        ++drawn.at(value);
    EXPECT_NEAR(drawn[1], 1000, 100);
    // Without weight the last value is repeated, while GetRandomIndex falls back to the first
    // index.
    EXPECT_THAT(MiscTools::GetRandomFromSeveral(std::array{0, 0, 0}, std::vector{'x', 'y', 'z'}, 2), ElementsAre('z', 'z'));
}

TEST(SmoothedAverage, DistrustsOutliersAndSurvivesZeroes) {
    SmoothedAverageFloat average(3);
    average.AddValue(0);
    EXPECT_EQ(average.Average(), 0);
    // A plain mean of 0 and 12 would be 6. The jump is given far less weight.
    average.AddValue(12);
    EXPECT_FLOAT_EQ(average.Average(), 1);
}

TEST(Geometry, CopiesOfASegmentShareItsLineAndCopiesOfASectionDoNot) {
    const Segment original({0, 0}, {1, 0}, false);
    Segment copy = original;
    copy.SetPoint2({0, 1});
    copy.ToRebuildLine();
    EXPECT_FALSE(original.PointLiesOnSegment({0.5f, 0})) << "its line now runs through the copy's ends";
    Segment assigned;
    assigned = original;
    // Set rewrites the shared line at once, with no call to ToRebuildLine.
    assigned.Set({0, 0}, {1, 0});
    EXPECT_TRUE(original.PointLiesOnSegment({0.5f, 0})) << "and back through one assigned from it";

    const Section2D section({0, 0}, {1, 0}, false);
    Section2D sectionCopy = section;
    sectionCopy.SetPoint2({0, 1});
    sectionCopy.ToRebuildLine();
    EXPECT_TRUE(section.PointLiesOnSection({0.5f, 0}));
}

TEST(Geometry, LinesAndSegments) {
    const Line2D floor({0, 0}, {10, 0});
    // The margin around a line lies between 0.02 and 0.03.
    EXPECT_TRUE(floor.PointLiesOnTheLine({5, 0.02f}));
    EXPECT_FALSE(floor.PointLiesOnTheLine({5, 0.03f}));
    EXPECT_EQ(Line2D({0, 0}, {1, 1}).GetIntersect({{0, 1}, {1, 0}}), Vec2(0.5f));
    // Parallel means that the first two coefficients are in proportion, 2 : 4 as 1 : 2. The third
    // plays no part.
    EXPECT_TRUE(Line2D(2, 4, 1).IsParallelLine({1, 2, 7}));

    const Line2D axis(0, 1, 0);
    // The coefficients 0, 1, 0 describe the x axis. ElementsAre also fixes the order of the
    // points, and a tangent gives one point, not the same one twice.
    EXPECT_THAT(axis.GetPointsIntersectCircle({{0, 0}, 1}), ElementsAre(Vec2(1, 0), Vec2(-1, 0)));
    EXPECT_THAT(axis.GetPointsIntersectCircle({{0, 1}, 1}), ElementsAre(Vec2(0)));
    EXPECT_THAT(axis.GetPointsIntersectCircle({{0, 2}, 1}), ElementsAre());

    const Segment unit({0, 0}, {1, 0});
    EXPECT_EQ(unit.GetRelativePos({0.5f, 1}), RelativePos::Left);
    // Sides are judged against the endless line, so a point far past the end can still be On, and
    // 0.05 is within the margin.
    EXPECT_EQ(unit.GetRelativePos({5, 0.05f}), RelativePos::On);
    // Touching at an end counts as a crossing.
    EXPECT_EQ(unit.IntersectSection({{1, 0}, {1, 3}}), Vec2(1, 0));
    EXPECT_FALSE(unit.IntersectSection({{2, -1}, {2, 3}}));

    // The meeting point is written even beyond an end, and left alone when the lines never meet.
    Vec2 meeting(7);
    EXPECT_FALSE(unit.IntersectSection(Segment({2, -1}, {2, 3}), meeting));
    EXPECT_EQ(meeting, Vec2(2, 0));
    EXPECT_FALSE(unit.IntersectSection(Segment({0, 1}, {4, 1}), meeting));
    EXPECT_EQ(meeting, Vec2(2, 0));
    bool onSegment = false;
    EXPECT_EQ(unit.GetIntersectWithPerpendicularFromPoint({0.5f, 3}, onSegment), Vec2(0.5f, 0));
    EXPECT_TRUE(onSegment);
    // The foot of the perpendicular is returned even when it lies off the segment, so the flag has
    // to be checked.
    EXPECT_EQ(unit.GetIntersectWithPerpendicularFromPoint({4, -2}, onSegment), Vec2(4, 0));
    EXPECT_FALSE(onSegment);
}

TEST(Geometry, Areas) {
    using enum RelativeAreaPos;
    const Sphere ball(Vec3(0), 2, 0.1f);
    // The results fit a margin of 0.1 on squared distances: 1.99 squared is 0.04 below 4 and
    // counts as On, while 1.97 squared is 0.12 below and counts as Inside.
    for (const auto [distance, place] : {std::pair(1.97f, Inside), {1.99f, On}, {2.01f, On}, {2.03f, Outside}}) {
        EXPECT_EQ(ball.GetRelativePos(kUp * distance), place) << distance;
    }

    Square square({0, 0}, {2, 2});
    // The last point lies well above the square but in line with its left side, and is still On.
    for (const auto& [point, place] : {std::pair(Vec2(1, 1), Inside), {{3, 1}, Outside}, {{0, 1}, On}, {{0, 5}, On}}) {
        EXPECT_EQ(square.GetRelativePos(point), place) << point.x << " " << point.y;
    }
    EXPECT_EQ(square.Intersect({{-1, 1}, {1, 1}}).value().point, Vec2(0, 1));
    // Replace moves the centre and keeps the size. The corners run clockwise from the lower left.
    square.Replace({10, 10});
    EXPECT_THAT(square.Corners(), ElementsAre(Vec2(9, 9), Vec2(9, 11), Vec2(11, 11), Vec2(11, 9)));
}

}  // namespace
}  // namespace Orv
