#include "game/hangar/widgets/panel_stat.h"

#include "engine/assets/fields.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {

void PanelStat::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("panelC", m_panelC);
    fields.Optional("panelTop", m_panelTop);
    fields.Optional("bar", m_bar);
}

void PanelStat::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Rating && e.Item() != KelItem::Toggle) return;
    // A panel set up without a card has no rank to show.
    if (!m_content) return;
    m_pages->Layout(BKPage::Ranks, {m_content->Chevron()});
}

void PanelStat::OnViewClose() {
    BKController::OnViewClose();
    if (m_bar) m_bar->View().Close();
}

}  // namespace Orv
