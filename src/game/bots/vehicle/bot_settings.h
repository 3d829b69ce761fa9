#pragma once

#include "game/contracts/bots/i_bot_settings.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

/// The tuning as a template sets it.
class BotSettings final : public MonoSenderBase, public IBotSettings {
public:
    void Describe(Fields& fields) override;
    const BotTuning& Tuning() const override { return m_tuning; }

private:
    BotTuning m_tuning;
};

}  // namespace Orv
