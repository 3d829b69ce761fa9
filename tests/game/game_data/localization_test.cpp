/*
 * Checks how text keys turn into words, through ILocalization and through the static Localizer.
 * Each test writes its own text files into a temporary folder, which the fixture hands to the game
 * as an overlay, and does so before it first asks for the game or a service.
 */
#include "game/game_data/localization/localization.h"

#include "engine/storage/files.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/game_data/localization/localizer.h"
#include "game/game_data/localization/timer_text.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

class Texts : public Testing::GameTest {
protected:
    Texts() { options.overlays = {overlay.Path()}; }

    // The language goes by its place in the available list, sent as a settings message rather than
    // set directly.
    void Choose(int index) {
        Get<ILocalization>().Reaction(
            Message::SettingsChanged,
            SettingAnnouncement{.setting = GameSettingsParameter::Language, .value = index}.ToParameters());
    }

    Testing::TemporaryFolder overlay;
};

TEST_F(Texts, AnotherLanguageFallsBackToEnglishAndABadIndexChangesNothing) {
    WriteWholeFile(overlay / "resources/_ProjectContext/Localization.json",
                   R"({"components": {"Localization": {"availableLanguages": {"English": "en", "Korean": "ko"}}}})");
    WriteWholeFile(overlay / "texts/ko/common.json", R"({"UI_Yes": "예"})");
    ILocalization& texts = Get<ILocalization>();

    Choose(1);
    // The list holds two languages, so 1 is Korean and 2 is past the end: it is logged, and Korean
    // stays chosen.
    Choose(2);
    EXPECT_TRUE(log.TakeErrors("no language number 2"));
    EXPECT_EQ(texts.Localize("UI_Yes"), "예");
    EXPECT_EQ(texts.Localize("UI_No"), "No");
    EXPECT_EQ(texts.Localize("no such key"), "no such key");
    EXPECT_EQ(KelGUI::LocalizeDefault("UI_Yes"), "Yes");
}

TEST_F(Texts, AKeyWithTwoTextsKeepsTheFirst) {
    WriteWholeFile(overlay / "texts/en/z.json", R"({"UI_Yes": "Aye", "UI_No": "No"})");

    EXPECT_EQ(Get<ILocalization>().Localize("UI_Yes"), "Yes");
    EXPECT_TRUE(log.TakeErrors("Localization contains 'UI_Yes' as 'Yes'"));
}

TEST_F(Texts, TheOlderFilesHoldCommentsBreaksAndPlaces) {
    // The text ends at the second " = ", and the backslash becomes a line break, so 3 and 5 give
    // "3 zu", a break, then "5".
    WriteWholeFile(overlay / "texts/legacy/German.txt", "# Kommentar\nScore = %%0 zu\\%%1 = dropped\r\nnonsense\n");
    Game();
    Localizer::SetLanguage(Localizer::LocalizationLanguage::English);
    // 90,000 seconds are 86,400 (one day) and 3,600 (one hour).
    EXPECT_EQ(GetTimerString(90'000), "1d 1h");

    Localizer::SetLanguage(Localizer::LocalizationLanguage::German);
    EXPECT_EQ(Localizer::GetText("Score", {3, 5}), "3 zu\n5");
    EXPECT_TRUE(log.TakeErrors("line = nonsense"));
}

}  // namespace
}  // namespace Orv
