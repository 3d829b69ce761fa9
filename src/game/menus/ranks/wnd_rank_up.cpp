/*
 * Shows a new rank with its two rewards and leads on to the ranks page. Setup has to take the
 * content before Init builds the window from it; without content Init stops after the sound. A
 * click on the window's own view opens the ranks page at the new rank, while a click on a button
 * closes the window.
 */
#include "game/menus/ranks/wnd_rank_up.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/profile/rank_up_setup.h"
#include "game/menus/ranks/rank_looks.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
void WndRankUp::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("spritesIDs", m_spritesIDs);
    fields.Required("rewardsParent", m_rewardsParent);
}

void WndRankUp::Setup(const KelParams& param) {
    // An event without a rank-up leaves m_content as it was.
    if (auto setup = UnpackEvent<WndRankUpSetup>(param); setup.rankUp) m_content = std::move(*setup.rankUp);
}

void WndRankUp::Init() {
    m_tools->PlaySound(sound);
    if (!m_content) return;
    // The list is optional in the layout, so GetRnd is called only when there is something to draw
    // from.
    if (!m_spritesIDs.empty()) LoadEntitySpriteAsync(View(), "Image", EntityType::Unit, KelTools::GetRnd(m_spritesIDs));
    AddReward(m_content->value1);
    AddReward(m_content->value2);
    SetWidget("Chevron", RankChevron(m_content->chevron));
    SetWidget("Text", RankName(m_content->chevron));
}

void WndRankUp::AddReward(const CurrencyValue& reward) {
    const KelController& item = AddChild(KelItem::ItemRankUpReward, m_rewardsParent);
    item.SetWidget("Icon", m_tools->GetPriceIcon(reward.Type()));
    item.SetWidget("Value", m_tools->CurrencyFormat(reward.Amount()));
    item.SetWidget("Image", m_tools->LoadResourceSprite(ToLower(reward.StringCurrency()) + "_package_4"));
}

void WndRankUp::OnViewClick(const KelViewEventArgs&) {
    // Without content 0 is sent. WndRanks takes 1 off its parameter, so 0 becomes -1 and selects
    // no rank.
    m_pages->Layout(BKPage::Ranks, {m_content ? m_content->chevron : 0});
}

void WndRankUp::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button) m_pages->Hide(KelWindow::RankUp);
}

}  // namespace Orv
