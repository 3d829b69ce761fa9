#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orv {

/// Scrolls an image's texture sideways, through its material's `_MainTexOffset`.
class TileMover final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<Image> m_image;
    float m_scrollSpeed = 0.5f;  ///< Widths of the texture a second.
};

}  // namespace Orv
