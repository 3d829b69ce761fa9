#include "game/hud/tasks/wnd_battle_tasks.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/economy/task.h"
#include "game/contracts/profile/i_profile.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void WndBattleTasks::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("itemsParent", m_itemsParent);
}

void WndBattleTasks::Init() {
    for (const auto& task : m_profile->DailyTasks()) AddLine(*task);
    EnableWidget("Empty", m_profile->DailyTasks().empty());
}

void WndBattleTasks::AddLine(const Task& task) {
    const KelController& line = AddChild(KelItem::BattleTaskLine, m_itemsParent);
    const Clamper& progress = task.Progress();
    line.SetWidget("Text", task.Name());
    if (const auto descriptions = task.Descriptions(); !descriptions.empty()) line.SetWidget("Title", descriptions.front());
    line.SetWidget("Bar", progress.Max() > 0 ? progress.Current() / progress.Max() : 0.0f);
    line.SetWidget("Progress", fmt::format("{} / {}", progress.Current(), progress.Max()));
    if (BKGUETools::HasSprite(task.Icon())) line.SetWidget("Icon", BKGUETools::LoadSprite(task.Icon()));
    if (task.Rewards().empty()) return;
    const CurrencyValue& reward = task.Rewards().front();
    line.SetWidget("Value", BKGUETools::CurrencyFormat(reward.Amount()));
    line.SetWidget("CurrencyIcon", BKGUETools::GetPriceIcon(reward.Type()));
}

void WndBattleTasks::OnChildClick(const KelViewEventArgs& e) {
    constexpr int kBackButton = 22;
    if (e.Index() == kBackButton) BKGUEManager::NavigateBack();
}

}  // namespace Orv
