/*
 * Builds a scrollable ladder with one item for each rank, next to a panel that describes the
 * chosen one. Init fetches the ranks, adds the items and, if the starting index is valid, selects
 * that rank. Later a click shows a rank and scrolls to it, while joystick focus only scrolls. An
 * item's view index is its position in m_info.items, which is how a click finds its rank.
 */
#include "game/menus/ranks/wnd_ranks.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/menus/ranks/rank_looks.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kLineHeight = 45;  ///< Canvas units.
constexpr float kRanksScrollSeconds = 0.3f;

}  // namespace

void WndRanks::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("grid", m_grid);
    fields.Required("content", m_content);
    fields.Required("scrollRect", m_scroll);
    fields.Required("parameters", m_parameters);
    fields.Required("linePrefab", m_linePrefab);
    fields.Required("firstLineY", m_firstLineY);
}

void WndRanks::Init() {
    if (m_pages->WindowExists(KelWindow::PanelTop)) Owner().SetSiblingIndex(m_pages->GetWindowSiblingIndex(KelWindow::PanelTop));
    m_info = m_mainData->RanksInfo();
    for (int i = 0; i < std::ssize(m_info.items); ++i) AddRank(i);
    // A setup with rank 0 gives -1 here; that, or a rank past the end, leaves the ladder with
    // nothing selected.
    if (m_current < 0 || m_current >= std::ssize(m_info.items)) return;

    const KelController& first = *m_grid->GetChild(KelItem::Rank, m_current);
    first.View().PlayAnimation(KelAnimationEvent::Custom1);
    first.View().Click(true);
    ShowRank(*m_info.items[m_current]);
    // The items have only just been added. ScrollTo reads an item's position and the content's
    // height, so the layout must be computed first.
    Rect().ForceLayout();
    ScrollTo(first);
}

void WndRanks::AddRank(int index) {
    auto& item = dynamic_cast<BKController&>(m_grid->AddChild(KelItem::Rank, m_content->Owner()));
    item.View().index = index;
    // The index counts from 0 and the looks from 1: index 4 gets Chevron_5, UI_NameRank_4 and
    // level 5.
    item.SetWidget("Image", RankChevron(index + 1));
    item.SetWidget("Text", RankName(index + 1));
    item.SetWidget("Level", index + 1);
    item.OnJoySelect.Subscribe(*this, [this](const BKController& focused) { ScrollTo(focused); });
}

void WndRanks::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Rank) return;
    ShowRank(*m_info.items.at(e.Index()));
    ScrollTo(*e.controller);
}

void WndRanks::ShowRank(const RankInfo& rank) {
    // The exchange empties m_lines before the old lines are killed. The placing of the new lines
    // below depends on that, as it uses the list's size.
    for (const auto& line : std::exchange(m_lines, {})) line->View().Kill();
    const bool isAttained = rank.Exp().Current() == rank.Exp().Max();
    m_parameters->SetWidget("Title", RankName(rank.ID() + 1));
    m_parameters->SetWidget("Chevron", RankChevron(rank.ID() + 1));
    m_parameters->SetWidget("Exp", isAttained ? "UI_RankAquired" : "");
    m_parameters->SetWidget("Bar", isAttained ? 1.0f : rank.Exp().Percent());
    for (const CurrencyValue& award : rank.Awards()) {
        KelController& line = *m_parameters->AddChild(m_linePrefab);
        // The size is the number of lines already placed: the first line sits at m_firstLineY, the
        // third 90 units lower.
        line.SetPositionSimple({0, m_firstLineY - kLineHeight * m_lines.size()});
        line.SetWidget("Text", "UI_" + award.StringCurrency());
        line.SetWidget("Value", m_tools->CurrencyFormat(award.Amount()));
        line.SetWidget("Icon", m_tools->GetPriceIcon(award.Type()));
        m_lines.emplace_back(line);
    }
}

void WndRanks::ScrollTo(const KelController& item) {
    // Towards the middle of the view, as far as the ladder reaches.
    const float view = m_content->ParentRect()->Height();
    const float hidden = m_content->Height() - view;
    // With content 1000 high and a view of 400, 600 is hidden; an item at y -500 has depth 300 and
    // scrolls to 1 - 300/600 = 0.5, where 1 is the top. Clamping keeps items near either end from
    // scrolling past it. Content no taller than the view is not scrolled, which also avoids a
    // division by zero.
    const float depth = -item.Rect().LocalPosition().y - view / 2;
    if (hidden > 0) AddTween(TweenService().DOVerticalNormalizedPos(*m_scroll, Clamp01(1 - depth / hidden), kRanksScrollSeconds));
}

}  // namespace Orv
