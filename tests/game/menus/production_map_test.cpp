/*
 * Opens the map page and checks that each production on offer has a card, and that a renewal event
 * replaces the model of the one card it names. A renewal carries both a new model and an id, and
 * the id decides which card takes the model.
 */
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/production/production_renewal.h"
#include "game/economy/production/ui_production.h"
#include "game/menus/production/item_production.h"
#include "game/menus/production/wnd_global_map.h"
#include "game/social/social_fixture.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

class ProductionMap : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        KelGUI::Event(KelEvent::LayoutRequest, PackEvent(LayoutRequestEvent{.page = BKPage::Map, .isImmediate = true}));
        RunSeconds(1.5f);
        // Finds the window by its component; the pointer stays null if there is none, which the
        // test asserts before using it.
        for (const auto& window : World::Current().FindComponents<WndGlobalMap>()) map = window.Get();
    }

    // Builds a separate model from the game's own data, so a card that took it can be told from
    // one that kept its old model by pointer.
    std::shared_ptr<UiProduction> NewModel(int id) {
        const UiProduction::Services services{&Get<IUI>(), &Get<IBank>(), &Get<IProfile>()};
        return UiProduction::Create(services, IGameData::Options().individualProduction.At(id));
    }

    WndGlobalMap* map = nullptr;
};

TEST_F(ProductionMap, EachOfferedProductionHasACardAndAnEndedTimerRenewsOnlyItsOwn) {
    ASSERT_NE(map, nullptr);
    const auto& offered = IGameData::Options().individualProduction;
    ASSERT_EQ(map->Items().size(), offered.size());
    ASSERT_GE(offered.size(), 2u);
    std::vector<std::shared_ptr<UiProduction>> before;
    for (const auto& card : map->Items()) before.push_back(card->Production());

    // The index of a card's view is the id of its production, not its position in the list.
    const int renewed = map->Items()[1]->View().index;
    const auto model = NewModel(renewed);
    KelGUI::Event(KelEvent::ExchangeConsumable, PackEvent(ProductionRenewal{.production = model, .id = renewed}));
    EXPECT_EQ(map->Items()[1]->Production(), model);
    EXPECT_EQ(map->Items()[0]->Production(), before[0]);

    // The model belongs to the second card but the id does not, so the card must keep what it has.
    KelGUI::Event(KelEvent::BuyingBuffs, PackEvent(ProductionRenewal{.production = NewModel(renewed), .id = 999}));
    EXPECT_EQ(map->Items()[1]->Production(), model);
}

}  // namespace
}  // namespace Orv
