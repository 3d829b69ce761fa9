#pragma once

#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orv::UI {

/// The capture of a base as a filling bar.
class ItemCaptureBase final : public ItemUI {
public:
    void Describe(Fields& fields) override;
    void Fill(float amount);

private:
    Handle<Image> m_image;
};

}  // namespace Orv::UI
