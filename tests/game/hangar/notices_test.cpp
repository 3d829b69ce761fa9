#include <gtest/gtest.h>

#include "game/hangar/notices/wnd_notification.h"

namespace Orv {
namespace {

TEST(NoticeMessage, DropsTheCharacterAtTheCutOnlyWhenItIsABlank) {
    const struct {
        int shown;
        const char* first;
        const char* rest;
    } cases[] = {{5, "Hold ", "the gate"}, {4, "Hold", "the gate"}, {7, "Hold th", "e gate"}, {13, "Hold the gate", ""}};
    for (const auto& [shown, first, rest] : cases) {
        const auto [a, b] = SplitMessage("Hold the gate", shown);
        EXPECT_EQ(a, first) << shown;
        EXPECT_EQ(b, rest) << shown;
    }
}

}  // namespace
}  // namespace Orv
