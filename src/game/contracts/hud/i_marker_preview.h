#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class IOptions;

/// A unit's marker as the settings screen shows it.
class IMarkerPreview : public virtual Object {
public:
    virtual void Init() = 0;
    /// Shows the labels that are switched on.
    virtual void ApplyOptions(const IOptions& options) = 0;
};

}  // namespace Orv
