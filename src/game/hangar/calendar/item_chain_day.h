#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// One day of a reward chain, only to be looked at: what it pays, and whether it is past, today's or still to come.
class ItemChainDay final : public BKController {
public:
    /// How a day stands.
    static constexpr std::string_view kPast = "past", kToday = "today", kTaken = "taken", kLater = "later";

private:
    void OnSetup(const KelParams& param) override;
};

}  // namespace Orv
