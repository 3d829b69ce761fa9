#include "game/ui_layer/tools/account_rules.h"

#include <gtest/gtest.h>

namespace Orv {
namespace {

bool IsLatinOrGreek(char32_t character) {
    return character < 0x400;
}

TEST(AccountRules, ANameIsRefusedWithTheReasonBeforeItIsSent) {
    const struct {
        const char* name;
        const char* key;
        const char* argument;
    } cases[] = {
        {"Mosswick", "", ""},
        {"  Mosswick ", "", ""},  // blanks at the ends are dropped when it is sent
        {"Ørjan Ως", "", ""},
        {"    ", "UI_Nick_Blank", ""},
        {"", "UI_Nick_Blank", ""},
        {"abc", "UI_Nick_TooShort", ""},
        {"Ωμέγ", "", ""},  // four letters of two bytes each are four characters
        {"abcdefghijklmnopq", "UI_Nick_TooLong", ""},
        {"a      Bob", "UI_Nick_Spaces", ""},
        {"Fox  Den", "UI_Nick_Spaces", ""},
        {"Lynx<b>", "UI_Nick_Markup", "<"},
        {"Clan#1", "UI_Nick_Markup", "#"},
        {"Fox名字", "UI_Nick_Undrawable", "U+540D"},
        {"Tab\there", "UI_Nick_Undrawable", "U+0009"},
    };
    for (const auto& [name, key, argument] : cases) {
        const Refusal refusal = RefuseNickname(name, IsLatinOrGreek);
        EXPECT_EQ(refusal.key, key) << name;
        EXPECT_EQ(refusal.argument, argument) << name;
    }
}

TEST(AccountRules, AnAddressAndAPasswordMeetWhatTheServerTakes) {
    for (const char* good : {"moss@example.org", " moss@example.org ", "a.b+c@mail.example.co"}) {
        EXPECT_FALSE(RefuseAddress(good)) << good;
    }
    for (const char* bad :
         {"nobody", "@example.org", "moss@", "moss@example", "moss@.org", "moss@example.", "a@b@c.d", "mo ss@x.org"}) {
        EXPECT_EQ(RefuseAddress(bad).key, "UI_Mail_Malformed") << bad;
    }
    EXPECT_EQ(RefuseAddress("  ").key, "UI_Mail_Blank");
    EXPECT_EQ(RefusePassword("12345").key, "UI_Password_TooShort");
    EXPECT_FALSE(RefusePassword("123456"));
    EXPECT_FALSE(RefusePassword("пароль"));  // six characters in twelve bytes
}

}  // namespace
}  // namespace Orv
