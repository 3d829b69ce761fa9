#pragma once

#include "engine/core/bytes.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// What the dispatcher needs of the room service. Events go reliably and uncached under `Dispatcher::kEventCode`, and a refusal
/// is ignored. What arrives under that code goes to `Dispatcher::Receive`.
class IEventTransport : public virtual Object {
public:
    virtual int LocalActor() const = 0;
    /// Everybody in the room, this client too.
    virtual std::vector<int> Actors() const = 0;
    virtual bool IsMaster() const = 0;

    virtual void RaiseToOthers(Bytes content) = 0;
    virtual void RaiseToMaster(Bytes content) = 0;
    virtual void RaiseTo(std::vector<int> actors, Bytes content) = 0;

    /// The service's own byte form of a value. `Decode` throws `MalformedBytes`.
    virtual Bytes Encode(const Value& value) const = 0;
    virtual Value Decode(ByteSpan bytes) const = 0;
};

}  // namespace Orv
