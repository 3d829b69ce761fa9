/*
 * Builds a chat input panel from an inline layout in the hangar and judges it by the events that
 * leave it. ShowTab sets the panel up for a tab, and Send types a text, clicks the button and
 * reports whether a message event followed. The panel keeps its state between the steps of a test,
 * so their order matters.
 */
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/image.h"
#include "game/social/chat/chat.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/widgets/bk_input_panel.h"
#include "game/ui_layer/widgets/outgoing_chat_event.h"
#include "support/screens_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

class InputPanel : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        EnterHangar();
        panel = Place(R"({"base": "UI/Item", "with": {"controller": "BKInputPanel"},
            "components": {"BKInputPanel": {"input": "Field", "buttonSend": "Send", "buttonSmile": "Smile", "darkSprite": "Dark", "window": "Chat",
                                            "dataKey": "SendBattleChatMessage"}},
            "children": [{"name": "Field", "base": "UI/InputField"}, {"name": "Dark", "components": {"Image": {"fill": "Up"}}},
                         {"name": "Send", "base": "UI/IconButton", "components": {"KelView": {"index": 11}}},
                         {"name": "Smile", "base": "UI/IconButton", "components": {"KelView": {"index": 22}}}]})")
                    .GetComponent<BKInputPanel>();
        ShowTab(ChatTab::Country);
    }

    void ShowTab(ChatTab tab) {
        panel->Setup(PackEvent(ChatInputSetup{.chat = channel.get(), .tab = tab}));
        RunFrames(2);
    }

    /// Whether the text went out.
    bool Send(const std::string& text) {
        // Forgetting the earlier events makes the answer below speak for this click alone.
        heard.events.clear();
        panel->Field().SetContent(text);
        panel->GetChild(BKInputPanel::kSendButton)->View().Click();
        return heard.events.contains(KelEvent::OutgoingChatMessage);
    }

    std::shared_ptr<Chat> channel = std::make_shared<Chat>(ChatTab::Country);
    Handle<BKInputPanel> panel;
};

// The rows build on each other. The third "hi" is still a repeat because the refused "Icon_Gold"
// did not take its place, while the last "hi" passes because "bye" went out in between.
TEST_F(InputPanel, SendsNeitherNothingNorARepeatNorAPicture) {
    // A blank line goes, for the server to refuse.
    const std::pair<const char*, bool> texts[] = {{"", false},   {"  ", true},         {"hi", true},
                                                  {"hi", false}, {"Icon_Gold", false}, {"hi", false},
                                                  {"bye", true}, {"hi", true},         {"\U0001F600 yes", false}};
    for (auto [text, isSent] : texts) EXPECT_EQ(Send(text), isSent) << text;

    channel->SetErrorMessage("From level 2");
    EXPECT_FALSE(Send("let me in"));
    EXPECT_TRUE(heard.events.contains(KelEvent::MessageBox));
    ShowTab(ChatTab::Clan);
    EXPECT_FALSE(panel->View().IsEnabled());
}

TEST_F(InputPanel, EachTabHasItsOwnPauseBetweenStickers) {
    const KelView& smile = panel->GetChild(BKInputPanel::kSmileButton)->View();
    // A sticker's message starts the pause of the tab that is open at that moment, here Country.
    KelGUI::Event(KelEvent::OutgoingChatMessage, PackEvent(OutgoingChatEvent{.from = KelWindow::SmileGroup}));
    ShowTab(ChatTab::Clan);
    EXPECT_TRUE(smile.IsEnabled());
    RunSeconds(60);
    ShowTab(ChatTab::Country);
    EXPECT_FALSE(smile.IsEnabled());
    // The pause keeps running while another tab is shown. Half the fill after 60 seconds means 120
    // in all, so 61 more are enough to end it.
    EXPECT_NEAR(panel->GetWidget("Dark")->FillAmount(), 0.5f, 0.01f);
    RunSeconds(61);
    EXPECT_TRUE(smile.IsEnabled());
}

}  // namespace
}  // namespace Testing
