#pragma once

#include <filesystem>

#include "engine/core/json.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Photographs an object from every side into one strip of frames, the atlas that billboards and impostors show. It runs
/// when the game is built, through `brakmoor-bake`, and never in the game.
class BillboardCreator final : public Component {
public:
    NESTED_ENUM(AtlasSize, x128 = 128, x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048);

    void Describe(Fields& fields) override;

    /// How many frames go round the object: as many as `imageWidth` fits into `atlasSize`.
    int FrameCount() const { return static_cast<int>(m_atlasSize) / m_imageWidth; }
    /// What each frame shows in the object's own upright plane, in metres. Known once grabbed.
    const Rect& Box() const { return m_box; }

    /// Draws `objectToRender` at once from `FrameCount` sides, each `imageWidth` by `imageHeight` pixels, into one picture on a
    /// see-through black background. Frame k shows the object as seen from k * 360 / `FrameCount` degrees of yaw round its up
    /// axis, frame 0 from its forward side. Every frame is centred on that axis at the middle of the object's height and
    /// frames 1.01 times its half height or its reach from the axis, whichever needs more room. Each pixel whose red differs from
    /// the background's is made opaque.
    Bitmap Grab();
    /// Writes what was grabbed as an atlas file.
    void SaveTexture(const Bitmap& texture, const std::filesystem::path& filePath) const;
    /// An `ImpostorAsset` file that shows what was grabbed with `material`: one flat view of the box for each frame, in the
    /// order in which `ImpostorRenderer` picks them, each with its own frame of the atlas.
    Json ImpostorOf(std::string_view material) const;

private:
    std::shared_ptr<Template> m_objectToRender;
    int m_imageWidth = 128;
    int m_imageHeight = 128;
    AtlasSize m_atlasSize = AtlasSize::x2048;
    bool m_grab = false;
    Rect m_box;
};

}  // namespace Orv
