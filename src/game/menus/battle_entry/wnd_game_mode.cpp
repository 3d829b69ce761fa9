/*
 * Ties the choice of battle mode to the start button: selecting an item rewrites the description
 * and enables the button only if the mode is in the available list, and the button leads to the
 * matchmaker page.
 */
#include "game/menus/battle_entry/wnd_game_mode.h"

#include "engine/assets/fields.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {
namespace {

constexpr int kStartButton = 0;

}  // namespace

void WndGameMode::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("items", m_items);
    fields.Required("modeInfo", m_modeInfo);
    fields.Required("buttonStart", m_buttonStart);
    fields.Required("available", m_available);
}

void WndGameMode::Init() {
    m_items.at(0)->View().Click(true);
    ShowInfo(GameMode::Team);
}

void WndGameMode::ShowInfo(GameMode mode) const {
    // The mode's name is part of the text key: Team gives "UI_GameMode_Team_Info", so a new mode
    // needs a text under its own name.
    m_modeInfo->SetWidget("Text", "UI_GameMode_" + EnumName(mode) + "_Info");
}

void WndGameMode::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (!selected) return;
    const auto mode = static_cast<GameMode>(e.Index());
    m_buttonStart->View().EnableIf(std::ranges::count(m_available, mode) > 0);
    ShowInfo(mode);
}

void WndGameMode::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && e.Index() == kStartButton) m_pages->Layout(BKPage::MatchMaker);
}

}  // namespace Orv
