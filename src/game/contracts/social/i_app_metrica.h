#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// The analytics service.
class IAppMetrica : public virtual Object {
public:
    /// Empty while it is unknown.
    virtual std::string AppmetricaDeviceId() const = 0;
};

}  // namespace Orv
