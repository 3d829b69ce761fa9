#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace Orv {

/// Plays the cells of an image's picture, which is a texture and no drawing, row by row from the top left. All sheets follow the
/// game's clock, not their own start.
class BKSpriteSheetAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void ReSize(int framesX, int framesY);
    /// Switched off this way, the image shows its whole picture.
    void Enable(bool isOn);

private:
    void OnSwitchedOn() override;
    void OnFrame() override;

    Handle<Image> m_image;  ///< Its own, unless another is named.
    std::shared_ptr<Material> m_material;
    int m_framesX = 5;
    int m_framesY = 5;
    int m_framesPerSecond = 25;
    bool m_loop = true;  ///< Else it stops when the last cell is due.
    int m_lastIndex = -1;
};

}  // namespace Orv
