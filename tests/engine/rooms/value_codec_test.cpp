/*
 * Checks the value codec by round trips, by cutting encoded bytes short and by nesting too deeply.
 * A small custom type that encodes a value inside itself takes part in each test.
 */
#include "engine/rooms/value_codec.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A custom type whose bytes are a value again.
struct Parcel {
    Value content;

    // Starts an encoding of its own inside the outer one, so parcels can nest without any list
    // between them.
    Bytes Serialize() const { return EncodeValue(content); }
    static Parcel Deserialize(ByteSpan bytes) { return {DecodeValue(bytes)}; }
    bool operator==(const Parcel&) const = default;
};

TEST(ValueCodec, KeepsTypesAndOrderAndRefusesEveryShortenedForm) {
    // Each test registers the type, so either can run alone.
    CustomTypes::Register<Parcel>(250);
    const Value sent = ValueList{{},
                                 true,
                                 1,
                                 1.0f,
                                 1.0,
                                 "text",
                                 Vec3(1, 2, 3),
                                 Quat(1, 2, 3, 4),
                                 std::vector<int>{-1, 5},
                                 ValueMap{{"z", 1}, {"a", ValueList{2}}},
                                 Box(IntMap{{9, 1}, {3, 2}}),
                                 Box(Parcel{7})};
    const Bytes bytes = EncodeValue(sent);
    EXPECT_EQ(DecodeValue(bytes), sent);
    EXPECT_EQ(EncodeValue(DecodeValue(bytes)), bytes);
    // Runs from no bytes at all to one byte short; each prefix must be refused.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(DecodeValue(ByteSpan(bytes).first(size)), MalformedBytes) << size;
}

TEST(ValueCodec, BoundsNestingAlsoThroughCustomTypes) {
    CustomTypes::Register<Parcel>(250);
    Value lists;
    Value parcels;
    for (int depth = 0; depth < 40; ++depth) {
        // Parentheses make a list of one element; braces would make a list of two.
        lists = ValueList(1, lists);
        // Depth must be counted across Parcel's own call of DecodeValue.
        parcels = Box(Parcel{parcels});
    }
    EXPECT_THROW(DecodeValue(EncodeValue(lists)), MalformedBytes);
    EXPECT_THROW(DecodeValue(EncodeValue(parcels)), MalformedBytes);
    EXPECT_THROW(EncodeValue(Color()), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
