#pragma once

#include "game/contracts/clans/clan_action.h"
#include "game/contracts/social/player_action_request.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/data_exchange.h"

namespace Orv {

class ILocalization;

class ServerClock;

struct ServerOptions;

struct ClanActionMessage;
struct PlayerActionMessage;
class IDataContainer;
class IDataHandler;
class ILogger;
class IMainData;
class IProfile;
class IUI;
class IWebPageManager;

/// Takes `ClanAction` and the clans' share of `PlayerActionRequest` from the screens.
class IClanController : public virtual ISender, public virtual ISubscriber {};

/// Carries what the clan screens ask for to the server, and shows what comes of it. The clan itself is the profile's.
class ClanController final : public MonoSenderBase, public IClanController {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    void OnClanAction(const ClanActionMessage& request);
    void OnPlayerAction(const PlayerActionMessage& request);
    void Request(DataKey key, const TextFields& body = {});
    void OpenClans();
    void ShowNotices(const Json& notices);
    void CheckMaintenanceEnds() const;

    /// The answer's key and outcome, read once; the bag for the readers of its error and its tree.
    void OnAnswer(const DataOutcome& answer, const Parameters& response);
    void ShowJoinOutcome(DataKey key, const Parameters& response) const;

    IDataHandler* m_dataHandler = nullptr;
    IDataContainer* m_dataContainer = nullptr;
    IMainData* m_mainData = nullptr;
    IUI* m_ui = nullptr;
    IProfile* m_profile = nullptr;
    IWebPageManager* m_webPageManager = nullptr;
    ILogger* m_logger = nullptr;

    bool m_needWindowClans = false;  ///< The way to the clan page waits for a fresh profile.
    const ServerOptions* m_serverOptions = nullptr;
    const ServerClock* m_serverClock = nullptr;
    ILocalization* m_localization = nullptr;
};

}  // namespace Orv
