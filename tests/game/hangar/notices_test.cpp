/*
 * Checks the hangar's notices: how a long message is split in two, how long a toast stays, when a
 * pointer's bubble widens and how a notice fills its two text boxes. The split is tested as a
 * plain function, while the rest raises layout requests in the real hangar and looks at the
 * windows that open. Those tests depend on the clock, since toasts and pointers close by
 * themselves.
 */
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/hangar/notices/notification_hints.h"
#include "game/hangar/notices/wnd_notification.h"
#include "game/social/mail/notification_setup.h"
#include "game/social/mail/ui_notification.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

TEST(NoticeMessage, TheCharacterAtTheBreakIsDropped) {
    // The message has 13 characters. With 7 shown, the first part is characters 0 to 6, the e at
    // index 7 is dropped and the rest starts at the space after it. With 12 shown, the dropped
    // character is the last one, so nothing is left over.
    const struct {
        int shown;
        const char* first;
        const char* rest;
    } cases[] = {{4, "Hold", "the gate"}, {7, "Hold th", " gate"}, {12, "Hold the gat", ""}, {13, "Hold the gate", ""}};
    for (const auto& [shown, first, rest] : cases) {
        const auto [a, b] = SplitMessage("Hold the gate", shown);
        EXPECT_EQ(a, first) << shown;
        EXPECT_EQ(b, rest) << shown;
    }
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

using Hints = Testing::HangarTest;

TEST_F(Hints, AToastGoesFourSecondsAfterItHasOpened) {
    Raise(KelEvent::LayoutRequest,
          LayoutEventOf(LayoutRequestEvent{.window = KelWindow::NotificationMini},
                        NotificationMiniSetup{.notice = std::make_shared<UINotificationMini>("Bonus ready", "Collect it")}));
    Play("expect text \"Bonus ready\"\nexpect text \"Collect it\"");
    // After 3 seconds the toast must still be there. The further 1.5 make 4.5, which leaves half a
    // second beyond the four for opening and closing.
    RunSeconds(3);
    EXPECT_TRUE(KelGUI::WindowExists(KelWindow::NotificationMini));
    RunSeconds(1.5f);
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::NotificationMini));
}

TEST_F(Hints, APointerTextOfMoreThanSeventyCharactersGetsAWiderBubble) {
    // Shows a pointer with a text of the given length and measures its text box. It then waits
    // until the window has closed, so that the next call measures a fresh one.
    const auto textWidth = [&](int length) {
        const auto hint = std::make_shared<UINotificationPointer>(std::string(length, 'a'), NPointerType::Gear);
        Raise(KelEvent::LayoutRequest, LayoutEventOf(LayoutRequestEvent{.window = KelWindow::NotificationPointer},
                                                     NotificationPointerSetup{.hint = hint}));
        const float width = RectTransform::Of(Part(KelWindow::NotificationPointer, "Text")).SizeDelta().x;
        RunSeconds(5);
        EXPECT_FALSE(KelGUI::WindowExists(KelWindow::NotificationPointer));
        return width;
    };
    // 70 and 71 are the two sides of the limit: the first stays narrower than 700 and the second
    // gets exactly that width.
    EXPECT_LT(textWidth(70), 700);
    EXPECT_EQ(textWidth(71), 700);
}

TEST_F(Hints, ANoticeTooLongForItsFirstBoxGoesOnInTheSecondFromTheWordAfterTheBreak) {
    std::string message;
    // The numbered words gate1 to gate400 are all different, so a word lost, doubled or cut at the
    // break would show in the comparison below.
    for (int word = 1; word <= 400; ++word) message += (word > 1 ? " gate" : "gate") + std::to_string(word);
    const Json record = Json::Parse(R"({"header": "Orders", "text": ")" + message + R"("})").value();
    Raise(KelEvent::LayoutRequest, LayoutEventOf(LayoutRequestEvent{.window = KelWindow::Notification},
                                                 NotificationSetup{.notification = std::make_shared<UINotification>(1, record)}));
    RunSeconds(0.5f);
    const std::string first = Part(KelWindow::Notification, "Message1").GetComponent<Text>()->PlainContent();
    const std::string rest = Part(KelWindow::Notification, "Message2").GetComponent<Text>()->PlainContent();
    ASSERT_FALSE(rest.empty()) << first.size();
    EXPECT_NE(first.back(), ' ');
    // The break falls on a space that neither box keeps, so putting one space between the halves
    // must give the whole message again.
    EXPECT_EQ(first + " " + rest, message);
}

}  // namespace
}  // namespace Orv
