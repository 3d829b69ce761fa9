#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Asset;
}  // namespace Engine

namespace Orv {

/// The component that draws an outline round the renderer on its object.
class IOutline : public virtual Object {
public:
    virtual void SetShown(bool isShown) = 0;
    /// The asset that decides its colour and width.
    virtual void SetOutliner(std::shared_ptr<Asset> outliner) = 0;
};

}  // namespace Orv
