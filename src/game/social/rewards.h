#pragma once

#include "game/contracts/social/i_rewards.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

/// Keeps the bonus calendar in step with the profile, and claims the day's bonus when its window closes. Whether one is due is
/// the server's decision.
class Rewards final : public MonoSenderBase, public IRewards, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { m_services = &services; }
    void Reaction(Message message, const Parameters& parameters) override;

    std::shared_ptr<DailyAwards> DailyRewards() const override { return m_dailyAwards; }

private:
    void OnFirstFrame() override;
    void OnServerData(const Parameters& parameters);
    void Claim();

    bool m_sendRequestOnCloseWindow = true;  ///< Without it, today's bonus is never shown as taken.

    Container* m_services = nullptr;
    std::shared_ptr<DailyAwards> m_dailyAwards;
};

}  // namespace Orv
