#pragma once

#include <map>

#include "engine/core/signal.h"
#include "game/combat/placeables/placeable_emplaced.h"
#include "game/combat/placeables/placeable_notices.h"

namespace Orv {

class PlaceableConsumable;

/// When a placed device was laid, on the room's clock.
class IClockEmplace : public virtual Object {
public:
    /// Seconds.
    virtual double GetTimeEmplace(const PlaceableConsumable& device) = 0;
};

/// Keeps the copies of placed devices on every client in step: the owner announces each emplacement with its time, the master
/// each activation and removal. The devices themselves are not sent: every client makes its own from the owner's use.
class PlaceableConsumableNetwork final : public IClockEmplace {
public:
    PlaceableConsumableNetwork();

    /// This client is the device's owner: a bot's device is announced by nobody, and every client keeps its own time for it.
    static bool AnswersFor(const PlaceableConsumable& device);
    /// Only the master decides when a device acts.
    bool IsMine(const PlaceableConsumable& device) const;
    /// A fresh id of the room, unique among live devices.
    int GetID() const;
    double GetTimeEmplace(const PlaceableConsumable& device) override;

    void ToEmplace(const PlaceableConsumable& device);
    /// Where the owner's client laid a device, when its notice came first.
    std::optional<Vec3> AnnouncedPosition(int battleId) const;
    void ToActivate(const PlaceableConsumable& device);
    void ToRemove(const PlaceableConsumable& device);

    /// By battle id.
    Signal<int> Removed;
    Signal<int> Activated;
    Signal<const PlaceableEmplaced&> Emplaced;

private:
    void OnEmplaced(const EventInfo_U& info);
    void OnActivated(const PlaceableActivated& notice);
    void OnRemoved(const PlaceableRemoved& notice);
    void Unsubscribes();
    static bool IsConnected();

    std::map<int, double> m_timeEmplace;  ///< Seconds, by battle id.
    std::map<int, Vec3> m_positions;      ///< By battle id, as announced.
};

}  // namespace Orv
