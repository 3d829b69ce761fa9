#pragma once

#include "game/contracts/profile/money.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// What the server's answer to the end report said of the last battle. Each part is absent until it is known.
struct ServerAwards {
    int battleID = -1;
    std::optional<std::vector<CurrencyValue>> award;
    std::optional<std::vector<CurrencyValue>> ammo;
    std::optional<std::vector<CurrencyValue>> consumed;
    std::optional<CurrencyValue> rating;
};

/// Turns a finished battle into the figures of the result window.
class IAwards : public virtual ISender, public virtual ISubscriber {
public:
    ServerAwards& LastServer() { return m_lastServer; }
    /// The end report is on its way; no other scene is loaded meanwhile.
    bool IsWaitingForBattleEnd() const { return m_isWaitingForBattleEnd; }
    void SetIsWaitingForBattleEnd(bool isWaiting) { m_isWaitingForBattleEnd = isWaiting; }

private:
    ServerAwards m_lastServer;
    bool m_isWaitingForBattleEnd = false;
};

}  // namespace Orv
