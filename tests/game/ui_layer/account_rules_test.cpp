/*
 * Checks the rules for nicknames, addresses and passwords against typed input. A Refusal carries
 * the key of the text that gives the reason and, for some, the offending character; an empty key
 * means that the input is accepted. Lengths are counted in characters, not bytes, and for names
 * and addresses without the blanks at the ends.
 */
#include "game/ui_layer/tools/account_rules.h"

#include <gtest/gtest.h>

namespace Orv {
namespace {

// Tells RefuseNickname which characters can be drawn: those below U+0400. The tab, U+0009, passes
// here and is still refused as undrawable.
bool IsLatinOrGreek(char32_t character) {
    return character < 0x400;
}

TEST(AccountRules, ANameIsRefusedWithTheReasonBeforeItIsSent) {
    // Four characters pass where three are too short, and 17 are too long. The argument names the
    // first offending character: "Lynx<b>" gives "<".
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

TEST(AccountRules, TheSuggestedNameOrAShortOneCannotBeConfirmed) {
    const struct {
        const char* typed;
        bool canConfirm;
    } cases[] = {
        {"Recruit1", false},    // the suggestion is kept with "Later"
        {" Recruit1 ", false},  // blanks at the ends are dropped when it is sent
        {"Recruit12", true},   {"Fox", false}, {"Foxy", true}, {"Ωμέγ", true},
    };
    for (const auto& [typed, canConfirm] : cases) EXPECT_EQ(CanConfirmNickname(typed, "Recruit1"), canConfirm) << typed;
}

TEST(AccountRules, AnAddressWantsAnAtAndFourCharactersAndRecoveryFive) {
    // Accepting and recovering have separate limits: "a@bc" has four characters, enough for the
    // one but not for the other.
    const struct {
        const char* address;
        const char* refusal;
        bool canRecover;
    } cases[] = {
        {"a@b", "UI_Mail_Malformed", false},
        {"a@bc", "", false},
        {"a@bcd", "", true},
        {" a@bc ", "", false},
        {"moss@example", "", true},
        {"moss@example.org", "", true},
        {"mossexample.org", "UI_Mail_Malformed", false},
        {"  ", "UI_Mail_Blank", false},
    };
    for (const auto& [address, refusal, canRecover] : cases) {
        EXPECT_EQ(RefuseAddress(address).key, refusal) << address;
        EXPECT_EQ(CanRecoverPassword(address), canRecover) << address;
    }
}

TEST(AccountRules, APasswordHasSixCharacters) {
    EXPECT_EQ(RefusePassword("12345").key, "UI_Password_TooShort");
    // A Refusal converts to false when it refuses nothing.
    EXPECT_FALSE(RefusePassword("123456"));
    EXPECT_FALSE(RefusePassword("пароль"));  // six characters in twelve bytes
}

}  // namespace
}  // namespace Orv
