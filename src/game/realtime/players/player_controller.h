#pragma once

#include "engine/rooms/network_view.h"
#include "game/contracts/battle/player_data.h"

namespace Orv {

class IBattleController;
class ILogger;
class IPlayerListController;

/// The networked object of one player. It is created with the player's record, and streams what changes in it to the others.
class PlayerController : public Component, public NetworkCreationListener, public StreamObserver {
public:
    void Inject(Container& services) override;

    /// Null for an object that came without a usable record.
    const SharedPlayer& PlayerInfo() const { return m_playerInfo; }
    int ID() const { return m_playerInfo->ID(); }
    int Team() const { return m_playerInfo->Team(); }
    std::string Name() const { return m_playerInfo->Name(); }
    NetworkView& PhotonView() const { return *m_view; }
    /// The owner's stream has arrived.
    bool Synchronized() const { return m_isSynchronized; }

    /// For the next spawn; -1 for none.
    int ReservedSpawnPoint() const { return m_reservedSpawnPoint; }
    void SetSpawnPoint(int index) { m_reservedSpawnPoint = index; }

    void OnNetworkCreated(NetworkView& view, int sender) override;
    void OnWriteStream(ValueList& stream) override;
    void OnReadStream(StreamReader& stream) override;

protected:
    /// Takes the record from the creation data. False, with a warning, when there is none that is the sender's to announce.
    bool SetPlayerData(NetworkView& view);
    /// On the master at once; elsewhere as soon as the player's team and spawn point are known.
    void JoinPlayerList();
    /// The part of the stream that bots have too: level, unit, team and spawn point.
    void WriteStanding(ValueList& stream) const;
    void ReadStanding(StreamReader& stream);

    void OnDestroyed() override;

    IBattleController* m_battleController = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    ILogger* m_logger = nullptr;

private:
    Routine WaitForSync();

    SharedPlayer m_playerInfo;
    Handle<NetworkView> m_view;
    bool m_isSynchronized = false;
    int m_reservedSpawnPoint = -1;
};

}  // namespace Orv
