/*
 * Keeps pictures of glyphs and sprites in one square texture, drawing each when it is first asked
 * for. The Find methods look in a map and on a miss call Place, which gets a spot from Reserve and
 * patches the pixels in. Reserve fills rows, called shelves, from left to right and adds new ones
 * after the last. Reset empties the maps, so entries and places handed out before it no longer
 * hold.
 */
#include "engine/canvas/paint/atlas.h"

#include "engine/canvas/sprite.h"
#include "engine/canvas/text/font.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSheetSide = 4096;
constexpr int kShelfStep = 8;
constexpr float kGlyphSizeSteps = 4;  ///< To a pixel.
constexpr Color kBlank{1, 1, 1, 0};

Bitmap ToBitmap(const GlyphBitmap& glyph) {
    // Light text on dark ground looks thinner than its coverage says, so partly covered pixels are lifted.
    constexpr float kGamma = 0.82f;
    Bitmap bitmap(glyph.width, glyph.height);
    auto coverage = glyph.coverage.begin();
    // Coverage is read in order while y counts down, so its first row becomes the highest one.
    for (int y = glyph.height - 1; y >= 0; --y) {
        for (int x = 0; x < glyph.width; ++x) bitmap.Set(x, y, kBlank.WithAlpha(std::pow(*coverage++ / 255.0f, kGamma)));
    }
    return bitmap;
}

}  // namespace

Atlas::Atlas() : m_sheet(std::make_shared<Texture>()) {
    // Pictures reach the card one by one, and the blank sheet a row at a time, so the sheet is never in memory.
    m_sheet->ForgetPixelsOnUpload();
    Allocate(kFirstSide);
}

void Atlas::Reset() {
    Allocate(std::min(m_sheet->Width() * 2, kLargestSheetSide));
}

void Atlas::Allocate(int side) {
    m_sheet->SetBlank(side, side, kBlank);
    m_shelves.clear();
    m_glyphs.clear();
    m_sprites.clear();
    m_isFull = false;
    // Placed only after the shelves and the full mark are cleared, since Place uses both.
    m_white = Place(Bitmap(2, 2, Color::White()), true).uv;
}

const Atlas::Entry& Atlas::FindGlyph(const Glyph& glyph, float pixels, int shift) {
    // Sizes go in quarter pixels, so close ones share a picture: 12.3 gives 49 steps and is drawn
    // at 12.25.
    const int steps = RoundToInt(pixels * kGlyphSizeSteps);
    const auto [found, isNew] = m_glyphs.try_emplace({&glyph, steps, shift});
    Entry& entry = found->second;
    if (isNew) {
        const GlyphBitmap bitmap =
            Font::Rasterize(glyph, static_cast<float>(steps) / kGlyphSizeSteps, static_cast<float>(shift) / kGlyphShifts);
        entry = Place(ToBitmap(bitmap), false);
        entry.pixels.x = static_cast<float>(bitmap.left);
        entry.pixels.y = static_cast<float>(bitmap.top - bitmap.height);
    }
    return entry;
}

const Atlas::Entry& Atlas::FindSprite(const Sprite& sprite, int width, int height) {
    const auto [found, isNew] = m_sprites.try_emplace({sprite.Serial(), width, height});
    // A sprite that finds no room keeps its empty entry and is not tried again until Reset.
    if (isNew) found->second = Place(sprite.Rasterize(width, height), true);
    return found->second;
}

Atlas::Entry Atlas::Place(const Bitmap& picture, bool extendEdges) {
    if (picture.width == 0 || picture.height == 0) return {};
    const std::optional<glm::ivec2> corner = Reserve(picture.width + 2, picture.height + 2);
    m_isFull |= !corner;
    if (!corner) return {};

    // Each picture has a rim of one pixel, which is what smooth sampling reads beyond its edge.
    const glm::ivec2 origin = *corner + 1;
    // A sprite's edge pixels are repeated into the rim, so its edges stay solid under smooth
    // sampling. A glyph's rim stays blank, so it fades out. The uv below leaves the rim out either
    // way.
    const int rim = extendEdges ? 1 : 0;
    Bitmap rimmed(picture.width + 2 * rim, picture.height + 2 * rim);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            const int source = Clamp(y - rim, 0, picture.height - 1) * picture.width + Clamp(x - rim, 0, picture.width - 1);
            std::memcpy(&rimmed.bytes[static_cast<std::size_t>(y * rimmed.width + x) * 4],
                        &picture.bytes[static_cast<std::size_t>(source) * 4], 4);
        }
    }
    m_sheet->Patch(origin - rim, rimmed);
    const Vec2 size(picture.width, picture.height);
    const auto side = static_cast<float>(m_sheet->Width());
    return {Rect::FromMinMax(Vec2(origin) / side, (Vec2(origin) + size) / side), {0, 0, size.x, size.y}};
}

std::optional<glm::ivec2> Atlas::Reserve(int width, int height) {
    const int side = m_sheet->Width();
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // Heights are rounded up to steps of 8, so pictures 10 and 14 high, 12 and 16 with their rims,
    // share shelves of 16.
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& s) { return s.height == height && s.used + width <= side; });
    if (shelf == m_shelves.end()) {
        const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
        if (y + height > side || width > side) return {};
        shelf = m_shelves.insert(shelf, {y, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->y);
}

}  // namespace Engine
