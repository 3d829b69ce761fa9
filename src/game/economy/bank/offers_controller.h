#pragma once

#include <set>

#include "game/contracts/economy/i_offers_controller.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

class ServerClock;

struct ServerOptions;

class ILogger;
class IProfile;
class ISceneManager;
class IUI;

/// Lets kits open their windows on entering the hangar and after battles, and watches the end of the offer that runs out first.
class OffersController final : public MonoSenderBase, public IOffersController {
public:
    Signal<int> OnOfferExpired;
    Signal<const BankItems&> OnSaleItemsReady;

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    void StartOrUpdateTimer(int endTime) override;
    void CheckShowOffers(const BankItems& saleItems) override;

private:
    void OnFirstFrame() override;
    Routine AwaitEnd();
    void OnBattleResult();
    void CheckNewOffers();
    void ShowKits(BankItems candidates, bool evenHidden);

    std::optional<int> m_endTime;  ///< While the timer runs.
    bool m_needCheckShowOffers = false;
    std::set<std::string> m_offersBeforeBattle;

    IProfile* m_profile = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IBank* m_bank = nullptr;
    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;
    Engine::KeyValueStore* m_saved = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
    const ServerClock* m_serverClock = nullptr;
};

}  // namespace Orv
