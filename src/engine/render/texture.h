#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl_name.h"

namespace Engine {

/// How a texture is read.
struct Sampling {
    bool smooth = true;
    bool repeats = false;
    bool mipmaps = false;  ///< Only such textures are reduced by the texture quality.
};

/// A picture that shaders read. Its pixels reach the graphics card when it is first drawn, and again after a change.
/// A texture that nothing reads back can let go of its pixels in memory once they are on the card.
/// A mipmapped one that a quality reduces keeps on the card only the levels that are sampled, when it can get its pixels back.
class Texture : public Asset {
public:
    enum class Format { Color, DepthStencil, ShadowDepth };
    /// Paints the layers again, as they were first given.
    using Painter = std::function<std::vector<Bitmap>()>;

    Texture() = default;
    explicit Texture(Bitmap pixels, Sampling sampling = {});
    /// Pictures of one size, read through a `sampler2DArray`.
    Texture(std::vector<Bitmap> layers, Sampling sampling);
    /// Storage for a `RenderTarget`, with no pixels in memory.
    Texture(int width, int height, Format format);

    /// Paints the texture from its recipe.
    void Describe(Fields& fields) override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int MipCount() const;
    const Sampling& GetSampling() const { return m_sampling; }

    /// Not for a texture that has let go of its pixels.
    const Bitmap& Pixels() const { return m_layers.at(0); }
    /// The pixels, to be changed in place without changing their size.
    Bitmap& EditPixels();
    void SetPixels(Bitmap pixels);
    /// Lets go of the pixels in memory once they are on the graphics card; a later `SetPixels` brings them back for one upload.
    /// With a `repaint`, a reduced quality stores fewer levels on the card, and a better one paints the pixels again to bring the
    /// others back; without one, every level stays on the card.
    void ForgetPixelsOnUpload(Painter repaint = {});
    /// Replaces the pixels of a rectangle whose lower left corner is at `corner`. A texture of one layer without mipmaps whose
    /// pixels are gone, or are one colour on the card alone, sends the card just that rectangle.
    void Patch(glm::ivec2 corner, const Bitmap& pixels);
    /// Pixels of one colour that only the card holds, sent a row at a time, for a sheet that `Patch` fills in: it is never whole
    /// in memory. Not for a texture with mipmaps or layers.
    void SetBlank(int width, int height, Color fill);

    /// Binds to the active texture unit, skipping the `reduction` largest mipmaps, and gives the context's name for it.
    unsigned Bind(int reduction = 0) const;
    /// How many of the largest mipmaps the card's copy leaves out: 0 but after a reduced `Bind` of a texture that can repaint.
    int StoredReduction() const { return m_storedReduction; }

private:
    unsigned Target() const;
    /// The largest mipmaps that need not be on the card while `reduction` are skipped.
    int ReductionToStore(int reduction) const;
    void Upload() const;
    void ApplySampling() const;

    mutable std::vector<Bitmap> m_layers;
    int m_width = 0;
    int m_height = 0;
    int m_layerCount = 1;
    bool m_isArray = false;
    bool m_forgetsPixels = false;
    Format m_format = Format::Color;
    Sampling m_sampling;
    mutable GlName m_name;
    mutable bool m_isStale = true;
    mutable std::vector<std::pair<glm::ivec2, Bitmap>> m_patches;  ///< For the card, while the pixels are gone.
    Bitmap m_blankRow;                                             ///< One row of the colour that `SetBlank` gave.
    mutable int m_reduction = 0;                                   ///< The levels of the card's copy that sampling skips.
    mutable int m_storedReduction = 0;
    Painter m_repaint;
};

}  // namespace Engine
