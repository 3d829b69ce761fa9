#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/profile/status.h"

namespace Orv {

/// What a daily task asks for.
ENUM(TaskAction, Play, Win, WinCapture, WinNotDie, Move, ShootGold, ShootSilver, HitGold, HitSilver, Kill, DebuffEnemy,
     UseConsumable, Reveal);

/// Whether a task's progress adds up over battles.
ENUM(TaskCondition, AnyBattles, OneBattle);

/// How hard a task is.
ENUM(Difficulty, Easy, Normal, Hard);

/// One daily task, as the server last described it.
class Task final : public virtual Object {
public:
    Task(int slot, const Json& record);

    int Slot() const { return m_slot; }
    /// Text keys.
    std::string Name() const { return "UI_Task_" + EnumName(m_action); }
    std::vector<std::string> Descriptions() const;
    std::string Icon() const;
    TaskAction Action() const { return m_action; }
    TaskCondition Condition() const { return m_condition; }
    Orv::Difficulty Difficulty() const { return m_difficulty; }
    const Clamper& Progress() const { return m_progress; }
    /// `InProgress`, `Completed` or `Awarded`.
    Orv::Status Status() const;
    const std::vector<CurrencyValue>& Rewards() const { return m_rewards; }
    /// What another task costs while this one is active, and after its reward was taken.
    const CurrencyValue& ReplacePrice() const { return m_replacePrice; }
    const CurrencyValue& RefreshPrice() const { return m_refreshPrice; }

private:
    int m_slot;
    TaskAction m_action;
    TaskCondition m_condition;
    Orv::Difficulty m_difficulty;
    Clamper m_progress;
    bool m_isRewardReceived;
    std::vector<CurrencyValue> m_rewards;
    CurrencyValue m_replacePrice;
    CurrencyValue m_refreshPrice;
};

using ITask = Task;

}  // namespace Orv
