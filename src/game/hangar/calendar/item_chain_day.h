#pragma once

#include <string>

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

namespace RewardChains {
class IRewardChainsItem;
}  // namespace RewardChains

/// What a day of a reward chain is set up with.
struct ChainDaySetup {
    RewardChains::IRewardChainsItem* reward = nullptr;
    std::string state;  ///< Past, today's or still to come.
    int index = 0;      ///< The day's place in the chain, from 0.
};

/// One day of a reward chain, only to be looked at: what it pays, and whether it is past, today's or still to come.
class ItemChainDay final : public BKController {
public:
    /// How a day stands.
    static constexpr std::string_view kPast = "past", kToday = "today", kTaken = "taken", kLater = "later";

private:
    void OnSetup(const KelParams& param) override;
};

}  // namespace Orv
