/*
 * Packs a DataResponse into message parameters, reads it back and compares the two, once for a
 * success with an answer and once for a bare failure.
 */
#include <gtest/gtest.h>

#include "game/server_link/http/data_exchange.h"

namespace Orv {
namespace {

// A route's answer comes back whole from its bag, and a failure without a tree reads as one.
TEST(DataResponse, ComesBackWholeFromItsBag) {
    // The objects are left out on purpose: a set that was not given must come back as nullopt, not
    // as an empty map.
    const DataResponse sent{.key = DataKey::ChangeNickName,
                            .success = true,
                            .answer = *Json::Parse(R"({"status": 1})"),
                            .fields = {.ints = IntFields{{"team", 2}}, .texts = TextFields{{"nick", "Ada"}}}};
    const DataResponse read = DataResponse::FromParameters(sent.ToParameters());
    EXPECT_EQ(read.key, DataKey::ChangeNickName);
    EXPECT_TRUE(read.success);
    // AnswerOf takes the tree straight from the parameters, without rebuilding the whole response
    // first.
    EXPECT_EQ(AnswerOf(sent.ToParameters()).ValueInt("status"), 1);
    ASSERT_NE(read.answer.Find<Json>(), nullptr);
    EXPECT_EQ(*read.answer.Find<Json>(), *Json::Parse(R"({"status": 1})"));
    EXPECT_EQ(read.fields.ints, (IntFields{{"team", 2}}));
    EXPECT_EQ(read.fields.texts, (TextFields{{"nick", "Ada"}}));
    EXPECT_EQ(read.fields.objects, std::nullopt);

    const DataResponse failed = DataResponse::FromParameters(DataResponse{.key = DataKey::GetDaily}.ToParameters());
    EXPECT_FALSE(failed.success);
    EXPECT_TRUE(failed.answer.IsNull());
    EXPECT_EQ(failed.fields.texts, std::nullopt);
}

}  // namespace
}  // namespace Orv
