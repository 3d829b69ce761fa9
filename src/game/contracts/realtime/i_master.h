#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// How far a battle room has come.
ENUM(Stage, WaitForResponse, OpenRoom, Battle);

/// The room's stage and its clock, which the master client runs.
class IMaster : public virtual Object {
public:
    /// Seconds since the room opened.
    virtual float Timer() const = 0;
    /// Whole seconds until the room closes to joiners; it goes on below 0.
    virtual int TimeToClose() const = 0;
    bool TeamDamage() const { return true; }
    virtual Orv::Stage Stage() const = 0;
    /// For the whole room.
    virtual void SetStage(Orv::Stage stage) = 0;
};

}  // namespace Orv
