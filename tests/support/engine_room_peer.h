#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rooms/protocol.h"

namespace Testing {

/// One ENet connection to the room service from an address of the loopback range, which speaks its protocol as the client
/// does, or as a hostile player would, and keeps what it has heard.
class RoomPeer {
public:
    RoomPeer(const char* from, int port);
    RoomPeer(const RoomPeer&) = delete;
    RoomPeer& operator=(const RoomPeer&) = delete;
    ~RoomPeer();

    /// Keeps the connection alive, and tells what the service has said since, and whether it hung up.
    void Pump();
    void Greet();
    /// Sends what has been said, and neither reads nor acknowledges anything that has come.
    void Flush();
    void Say(Engine::Protocol::Request request);
    /// Sends a reliable packet of `bytes` in fragments, all but its last, which never comes.
    void SendAllButTheLastFragment(std::size_t bytes);
    /// Whether everything that it has sent has been acknowledged.
    bool IsAcknowledged() const;

    bool isConnected = false;
    bool isHungUp = false;
    bool isWelcome = false;
    bool hasSeenALeaver = false;
    bool hasGreeted = false;
    int entries = 0;                              ///< Rooms entered.
    int lists = 0;                                ///< Whole room lists heard.
    int lefts = 0;                                ///< Rooms left.
    int asked = 0;                                ///< What an attacker has sent beyond the greeting.
    int actor = Engine::kNoActor;                 ///< Its number in the room that it entered last.
    int master = Engine::kNoActor;                ///< The master of its room, as it last heard.
    std::size_t eventBytes = 0;                   ///< Of the events that it has heard.
    std::vector<int> leavers;                     ///< Actors who have left its room.
    std::string room;                             ///< That it has entered.
    std::optional<Engine::EntryRefusal> refusal;  ///< The last that it heard.

private:
    struct Line;  ///< Its ENet host and its peer there.
    std::unique_ptr<Line> m_line;
};

using RoomPeers = std::vector<std::unique_ptr<RoomPeer>>;

/// Pumps the peers until the condition holds, for `seconds` at most; false if it never did.
bool PumpUntil(RoomPeers& peers, const std::function<bool()>& condition, double seconds);

}  // namespace Testing
