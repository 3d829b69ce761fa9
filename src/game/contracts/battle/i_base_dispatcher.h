#pragma once

#include "game/contracts/vehicles/i_indicator.h"

namespace Orv {

class IUnitBehaviour;

/// Runs the capture of the teams' bases. It sends `CaptureBase` [base id, progress] and `CapturedBase` [team, buff id].
class IBaseDispatcher : public virtual ISender, public virtual ISubscriber {
public:
    virtual float BaseRadius() const = 0;
    /// Seconds.
    virtual int CaptureTime() const = 0;
    virtual bool CaptureDone() const = 0;
    /// A base's id is its team.
    virtual const std::vector<Handle<IBaseIndicator>>& TeamBases() = 0;
    virtual void AddCapturer(IUnitBehaviour& unit) = 0;
    virtual void RemoveCapturer(IUnitBehaviour& unit) = 0;
};

}  // namespace Orv
