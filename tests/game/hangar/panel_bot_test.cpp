#include "engine/canvas/rect_transform.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/page/wnd_panel_bot.h"
#include "game/ui_framework/core/kel_view.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

constexpr float kSpacing = 20;
constexpr float kCardWidth = 320;

class BottomBar : public Testing::HangarTest {
protected:
    void OpenStorage(EntityType type) {
        BKGUEManager::Layout(BKPage::Loadout);
        Get<IUI>().SetCurrentEntityType(type);
        BKGUEManager::Layout(BKPage::Storage);
        RunSeconds(0.6f);
    }
    static SceneObject& Carousel() { return Part(KelWindow::PanelBot, "Carousel"); }
    static RectTransform& Row() { return RectTransform::Of(*Carousel().FindDescendant("Content")); }
};

TEST_F(BottomBar, TheRowIsAsWideAsItsCardsAndAPickedCardInTheMiddleComesToTheMiddleOfTheView) {
    // The new player's soldier carries eight devices: more than the view holds, so the carousel scrolls.
    OpenStorage(EntityType::Support);
    const auto& cards = dynamic_cast<WndPanelBot&>(*KelGUI::GetWindowController(KelWindow::PanelBot)).Content();
    ASSERT_EQ(cards.size(), 8U);
    EXPECT_FLOAT_EQ(Row().Size().x, 9 * kSpacing + 8 * kCardWidth);

    const Rect view = RectTransform::Of(*Carousel().FindDescendant("Viewport")).ScreenRect();
    SceneObject& fourth = Row().Owner().Child(4);
    fourth.GetComponent<KelView>()->Click();
    RunSeconds(0.6f);
    const Rect card = RectTransform::Of(fourth).ScreenRect();
    // The bar centres by whole cards of the reference width, so a card may sit a little to one side, never a card away.
    EXPECT_NEAR(card.Center().x, view.Center().x, card.Size().x / 2);

    Row().Owner().Child(7).GetComponent<KelView>()->Click();
    RunSeconds(0.6f);
    const Rect last = RectTransform::Of(Row().Owner().Child(7)).ScreenRect();
    const float gap = card.Size().x * kSpacing / kCardWidth;
    EXPECT_NEAR(last.Max().x + gap, view.Max().x, 1) << "the row's end is the view's";
}

TEST_F(BottomBar, AnEmptySlotKeepsItsPlaceAndTheArrowsPickWhatTheyLightUp) {
    // The new soldier carries first-aid kits in his first slot of three.
    Play("click \"Loadout\"\n wait window Loadout\n wait 1\n click Equipment#3\n wait 1");
    Play("expect selected Slots/ItemEntitySlot#3");
    const auto& bar = dynamic_cast<WndPanelBot&>(*KelGUI::GetWindowController(KelWindow::PanelBot));
    const auto shown = [this] { return Get<IUI>().CurrentEntity()->ID(); };
    const auto card = [&bar](int i) { return bar.Content().at(i)->ID(); };
    EXPECT_EQ(shown(), card(1)) << "the empty slot starts at the first thing that the soldier does not carry";

    Play("click Bar/Next\n wait 0.5\n click Bar/Next\n wait 0.5");
    EXPECT_EQ(shown(), card(3));
    Play("expect selected Bottom#4\n expect selected Slots/ItemEntitySlot#3");
    Play("click Bar/Previous\n wait 0.5");
    EXPECT_EQ(shown(), card(2));
}

}  // namespace
}  // namespace Orv
