/*
 * Turns the server's record of a daily task into its rewards, prices, text keys and picture name.
 * The status is not stored but derived on each call from the progress and the received flag.
 */
#include "game/contracts/economy/task.h"

#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

/// The number of each action's picture.
constexpr int kIcons[] = {1, 2, 3, 4, 5, 6, 6, 7, 7, 8, 9, 10, 11};

// A price that is not an object becomes a default `CurrencyValue`.
CurrencyValue ReadPrice(const Json& record) {
    return record.IsObject() ? CurrencyValue(record) : CurrencyValue();
}

}  // namespace

// A record without "isRewardReceived" counts as received, so its status is `Awarded`.
Task::Task(int slot, const Json& record)
    : m_slot(slot),
      m_action(ExtractOrDefault(record, "action", TaskAction::Play)),
      m_condition(ExtractOrDefault(record, "condition", TaskCondition::AnyBattles)),
      m_difficulty(ExtractOrDefault(record, "difficulty", Orv::Difficulty::Easy)),
      m_progress(ExtractOrDefault(record, "progress", 0.0f), ExtractOrDefault(record, "amount", 0.0f)),
      m_isRewardReceived(ExtractOrDefault(record, "isRewardReceived", true)),
      m_replacePrice(ReadPrice(record["reward"]["replaceActivePrice"])),
      m_refreshPrice(ReadPrice(record["reward"]["replaceFinishedPrice"])) {
    const Json& prices = record["reward"]["prices"];
    // The prices may come as an object, whose keys are dropped, or as a list.
    for (const Json& price : prices.IsObject() ? prices.Members().Values() : prices.Items())
        m_rewards.push_back(ReadPrice(price));
}

std::vector<std::string> Task::Descriptions() const {
    std::vector<std::string> keys{"UI_Task_Condition_" + EnumName(m_action)};
    if (m_condition == TaskCondition::OneBattle) keys.emplace_back("UI_Task_Condition_OneBattle");
    return keys;
}

std::string Task::Icon() const {
    // The check keeps an undefined action from indexing past the table; it gives Objective_00,
    // while `Kill` gives Objective_08.
    return fmt::format("Objective_{:02}", IsDefined(m_action) ? kIcons[static_cast<int>(m_action)] : 0);
}

Status Task::Status() const {
    if (m_isRewardReceived) return Status::Awarded;
    return m_progress.Peaked() ? Status::Completed : Status::InProgress;
}

}  // namespace Orv
