/*
 * Paints square pictures from recipes. The picture starts as one ground colour, and the layers
 * then go over it in their listed order, each blending onto what the earlier ones left. For each
 * layer `ReadPattern` turns the fields into a function of a point in the unit square, and
 * `PaintLayer` calls it at every pixel and blends by the result. `Texture::Describe` does this for
 * a texture described in a data file, and keeps the recipe so that the pixels can be painted
 * again.
 */
#include "engine/render/recipes/texture_recipe.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/assets/fields.h"
#include "engine/render/recipes/noise.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int kMaxSize = 2048;
constexpr std::string_view kTextureKeys[] = {"type", "size", "color", "layers", "metres", "repeats"};
constexpr std::string_view kLayerKeys[] = {"noise", "stripes", "grid",  "tiles", "radial", "ramp",   "octaves",
                                           "seed",  "stagger", "width", "range", "color",  "opacity"};

/// How strongly a layer covers each point of the unit square, from 0 to 1.
using Pattern = std::function<float(Vec2)>;

/// A point in units of cells, with every other row shifted as in a brick wall.
Vec2 InCells(Vec2 point, Vec2 cells, float stagger) {
    const float row = point.y * cells.y;
    // Wrapping makes a shifted row meet itself at the border. With 4 cells and a stagger of 0.5, x
    // = 0.95 in row 1 gives 3.8 + 0.5 = 4.3, which wraps to 0.3 in cell 0. The floor of 1 avoids
    // dividing by a count of 0.
    return {std::fmod(point.x * cells.x + stagger * std::floor(row), std::max(cells.x, 1.f)), row};
}

/// Covers the lines between cells. A count of 0 leaves out the lines across that direction.
float GridLines(Vec2 inCells, Vec2 cells, float width) {
    float nearest = 1;
    for (int axis : {0, 1}) {
        // Dividing by the count turns cells back into parts of the picture, so lines are equally
        // thick both ways even when the cells are not square.
        if (cells[axis] > 0) nearest = std::min(nearest, std::abs(inCells[axis] - std::round(inCells[axis])) / cells[axis]);
    }
    return 1 - nearest / width;
}

Pattern ReadPattern(const Recipe& layer) {
    const int seed = static_cast<int>(layer["seed"].Number()) * 16;
    const float stagger = layer["stagger"].Number();
    // Presence is tested, not the value, and the first pattern found in this order wins when a
    // layer names several.
    if (layer["noise"]) {
        const glm::ivec2 cells(glm::clamp(layer["noise"].Vector2(), Vec2(1), Vec2(kMaxSize)));
        const int octaves = layer["octaves"] ? layer["octaves"].Count(1, 8) : 1;
        return [=](Vec2 point) { return TilingNoise(point, cells, octaves, seed); };
    }
    if (layer["stripes"]) {
        const Vec2 waves = layer["stripes"].Vector2() * 2.f * kPi;
        // Whole numbers of waves end where they began, so the stripes join up across the border.
        return [=](Vec2 point) { return 0.5f + 0.5f * std::sin(glm::dot(point, waves)); };
    }
    if (layer["grid"]) {
        const Vec2 cells = layer["grid"].Vector2();
        const float width = std::max(layer["width"].Number(0.012f), 1e-4f);
        return [=](Vec2 point) { return GridLines(InCells(point, cells, stagger), cells, width); };
    }
    if (layer["tiles"]) {
        return [=, cells = layer["tiles"].Vector2()](Vec2 point) {
            const glm::ivec2 cell(InCells(point, cells, stagger));
            return Scatter(cell.x, cell.y, seed);
        };
    }
    // The number is a diameter: cover is 1 in the centre, 0 at half that number away and negative
    // beyond.
    if (layer["radial"])
        return [radius = layer["radial"].Number() / 2](Vec2 point) { return 1 - glm::distance(point, Vec2(0.5f)) / radius; };
    if (layer["ramp"]) return [slope = layer["ramp"].Vector2()](Vec2 point) { return 0.5f + glm::dot(point - 0.5f, slope); };
    layer.Fail("a layer needs a pattern");
}

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void PaintLayer(const Recipe& layer, int size, std::vector<Vec4>& pixels) {
    layer.AllowOnly(kLayerKeys);
    const Pattern pattern = ReadPattern(layer);
    const Vec2 range = layer["range"].Vector2({0, 1});
    const Vec4 paint = Channels(layer["color"].HexColor({0, 0, 0, 1}));
    const float opacity = layer["opacity"].Number(1);
    for (int i = 0; i < size * size; ++i) {
        const int column = i % size, row = i / size;
        const Vec2 place = (Vec2(column, row) + 0.5f) / static_cast<float>(size);
        // Stretches `range` to 0 to 1. With (0.4, 0.6) a pattern value of 0.5 gives 0.5; a
        // reversed range such as (1, 0) inverts the pattern, taking 0.25 to 0.75.
        const float cover = (pattern(place) - range.x) / (range.y - range.x);
        // The paint's alpha is blended like the other channels and does not weaken the layer;
        // `opacity` does that.
        if (cover > 0) pixels[i] += (paint - pixels[i]) * (std::min(cover, 1.f) * opacity);
    }
}

}  // namespace

void Texture::Describe(Fields& fields) {
    const Field& field = fields.Whole();
    const Recipe recipe(field.Path(), field.Raw());
    m_sampling = {.repeats = recipe["repeats"].Flag(true), .mipmaps = true};
    SetPixels(PaintTexture(recipe));
    // The copied recipe shares the parsed document and keeps it alive for as long as the function
    // is kept.
    ForgetPixelsOnUpload([recipe] { return std::vector{PaintTexture(recipe)}; });
}

Bitmap PaintTexture(const Recipe& recipe, int defaultSize) {
    recipe.AllowOnly(kTextureKeys);
    const int size = recipe["size"] ? recipe["size"].Count(1, kMaxSize) : defaultSize;
    std::vector<Vec4> pixels(size * size, Channels(recipe["color"].HexColor({0.5f, 0.5f, 0.5f, 1})));
    for (const Recipe& layer : recipe["layers"].Items()) PaintLayer(layer, size, pixels);
    Bitmap bitmap(size, size);
    for (int i = 0; i < size * size; ++i) bitmap.Set(i % size, i / size, {pixels[i].r, pixels[i].g, pixels[i].b, pixels[i].a});
    return bitmap;
}

}  // namespace Engine
