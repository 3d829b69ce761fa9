/*
 * Pins down how the containers and encodings behave at their edges: entry order, JSON text, byte
 * order, hashes and base64. Expected texts and bytes are written out literally, so a change of
 * format shows up as a failure. Each test builds its own values and shares no state with the
 * others.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/bytes.h"
#include "engine/core/crypto.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Engine {
namespace {

TEST(OrderedMap, KeepsOrderAndReferencesAsItGrowsAndShrinks) {
    OrderedMap<int, int> map;
    int& first = map[100];
    for (int key = 99; key >= 0; --key) map.Set(key, key * 2);
    // Written through a reference taken before a hundred more entries went in, so growth must not
    // move values.
    first = -1;
    // Setting a key that is present keeps its place: 99 stays second.
    map.Set(99, 7);
    EXPECT_EQ(map.EraseIf([](const auto& entry) { return entry.first % 2 == 0 && entry.first < 100; }), 50u);
    EXPECT_TRUE(map.Erase(97));

    const OrderedMap<int, int> copy = map;
    EXPECT_EQ(std::vector(copy.begin(), std::next(copy.begin(), 3)),
              (std::vector<std::pair<int, int>>{{100, -1}, {99, 7}, {95, 190}}));
    // Even keys were erased and give the fallback 0; odd ones still hold twice the key.
    for (int key = 0; key < 97; ++key) EXPECT_EQ(copy.ValueOr(key, 0), key % 2 * key * 2) << key;
}

TEST(Json, KeepsOrderAndKindsThroughText) {
    const std::string text = R"({"z":1,"a":[1.0,0.1,true,null,"é\n"],"o":{}})";
    const Json json = *Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_TRUE(json["z"].IsInt());
    EXPECT_FALSE(json["a"][0].IsInt());
    // Widening 0.1f to double gives 0.10000000149, so a float has to be stored by its short
    // decimal form to equal the parsed 0.1.
    EXPECT_EQ(json["a"][1], Json(0.1f));
    EXPECT_EQ(json["missing"]["deeper"][3].AsInt(5), 5);
    // Three billion does not fit in 32 bits, so the fallback comes back instead of a wrapped
    // number.
    EXPECT_EQ(Json(3'000'000'000).AsInt(-1), -1);
}

TEST(Json, WritesAwkwardValuesAsReadersExpectThem) {
    const std::pair<Json, std::string> cases[] = {
        {std::string("q\"b\\s/\x01\x1f\x7f\b\f\n\r\t"), R"("q\"b\\s/\u0001\u001f)"
                                                        "\x7f"
                                                        R"(\b\f\n\r\t")"},
        {std::string("caf\xc3\xa9 \xff"), "\"caf\xc3\xa9 \xef\xbf\xbd\""},
        {Json(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Json(1e300), "1e+300"},
        {Json(-0.0), "-0.0"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Json::Object({{"", Json::Array()}, {"\n", Json::Object()}}), R"({"":[],"\n":{}})"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Dump(), text) << text;
}

TEST(Json, ReportsBadText) {
    std::string error;
    EXPECT_FALSE(Json::Parse("{\n\"a\": }", &error));
    EXPECT_NE(error.find("line 2"), error.npos) << error;
    // The brackets balance, so it is the depth of 5000 that is refused.
    EXPECT_FALSE(Json::Parse(std::string(5000, '[') + std::string(5000, ']')));
    EXPECT_FALSE(Json::Parse(""));
}

TEST(Json, BuildsInPlaceAndSurvivesMismatchedAccess) {
    Json json;
    json["list"].Push(Json::Object({{"id", 4}}));
    // A string key on an array changes nothing.
    json["list"]["key"] = 1;
    // The source lives inside the target, so the assignment must not free the old tree before it
    // has taken the child.
    json = json["list"];
    EXPECT_EQ(json.Dump(), R"([{"id":4}])");
}

TEST(Bytes, HonourTheOrderAndTheEnd) {
    ByteWriter writer(ByteOrder::big);
    writer.Write<std::int16_t>(258);
    writer.WriteString("ab");
    EXPECT_EQ(writer.Data(), (Bytes{1, 2, 0, 0, 0, 2, 'a', 'b'}));

    ByteReader reader(writer.Data(), ByteOrder::little);
    EXPECT_EQ(reader.Read<std::int16_t>(), 513);
    // The length bytes 0, 0, 0, 2 read in little order as 33554432, far more than the two bytes
    // left.
    EXPECT_THROW(reader.ReadString(), MalformedBytes);
}

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_TRUE(Sha512Hex("abc").starts_with("ddaf35a193617abacc417349ae204131"));
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToBase64(AsBytes("foob")), "Zm9vYg==");
    EXPECT_EQ(AsText(*FromBase64("Zm9vYg==")), "foob");
    // In turn: a missing pad, a character outside the alphabet, too much padding, and a digit
    // after padding.
    for (const char* text : {"Zm9", "Zm9*", "Z===", "Zm=v"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Crypto, PasswordHashesAreSalted) {
    const std::string stored = HashPassword("secret");
    EXPECT_NE(stored, HashPassword("secret"));
    EXPECT_TRUE(VerifyPassword("secret", stored));
    EXPECT_FALSE(VerifyPassword("Secret", stored));
    EXPECT_FALSE(VerifyPassword("", ""));
}

}  // namespace
}  // namespace Engine
