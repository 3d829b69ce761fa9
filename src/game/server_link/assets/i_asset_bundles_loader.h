#pragma once

#include <string>

#include "game/foundation/bus/sender.h"

namespace Orv {

namespace Signals {
/// Published on the project's `Broker` when the start-up content is in place.
struct BundlesLoadedSignal {};
}  // namespace Signals

/// Brings the content that the game needs at start to the device, and reports how far it is with `PreLoading`.
class IAssetBundlesLoader : public virtual ISender, public virtual ISubscriber {
public:
    /// Returns at once. An empty location means the default one.
    virtual void LoadingAsync(std::string newBundleLocation) = 0;
    virtual bool Loaded() const = 0;
};

}  // namespace Orv
