/*
 * Checks how a title too wide for its card is shortened and given dots, with widths measured by a
 * real title of the calendar.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "game/hangar/calendar/item_task.h"
#include "game/ui_framework/tools/kel_layout.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

using TaskCard = Testing::HangarTest;

TEST_F(TaskCard, ATitleTooWideLosesOneCharacterMoreThanTheExcessAndGetsDots) {
    Play("click Hangar/Calendar\nwait window Calendar\nwait 1.2");
    // The calendar has to be open because a card's title supplies the font that measures the text.
    const auto cards = Part(KelWindow::Calendar, "Cards").GetComponentsInChildren<ItemTask>();
    ASSERT_FALSE(cards.empty());
    const Engine::Text& title = *cards.front()->Owner().FindDescendant("Title")->GetComponent<Engine::Text>();
    const std::string name = "Hold the northern gate";
    // Widths are taken from shorter forms of the name, so the cases do not depend on the font's
    // size. When the width fits all but 1 of the 22 characters, 2 are cut and the dots follow;
    // when it fits all but 3, 4 are cut. A width of 0 leaves the dots alone.
    const struct {
        float width;
        const char* shown;
    } cases[] = {
        {title.PreferredWidth(name), "Hold the northern gate"},
        {title.PreferredWidth("Hold the northern gat"), "Hold the northern ga..."},
        {title.PreferredWidth("Hold the northern g"), "Hold the northern ..."},
        {0, "..."},
    };
    for (const auto& [width, shown] : cases) EXPECT_EQ(KelTools::FitTitle(title, name, width), shown) << width;
}

}  // namespace
}  // namespace Orv
