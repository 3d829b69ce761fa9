/*
 * Turns an image's settings into the vertices of one mesh. Build leaves early if the snapped area
 * is empty, then takes one of three ways: nine slices for a sprite with a border, a fan of quads
 * for a round fill, or a single quad. The last two first ask ChoosePicture for the picture's
 * place, which may also set the mesh's texture; null stands for the atlas. A fade comes last,
 * because it recolours vertices that must already be there.
 */
#include "engine/canvas/image.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/layout_inputs.h"
#include "engine/canvas/paint/atlas.h"
#include "engine/canvas/paint/canvas_mesh.h"
#include "engine/canvas/paint/screen_place.h"
#include "engine/canvas/sprite_extensions.h"

namespace Engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr int kLargestExactSide =
    128;  ///< Pixels. Larger drawings come in steps, so that a growing one is not drawn anew each frame.
constexpr int kSideStep = 32;
constexpr int kLargestAtlasSide = 512;
constexpr int kLargestSide = 2048;

/// The part of `whole` that `fraction` is of the unit square.
Rect Part(const Rect& whole, const Rect& fraction) {
    return {whole.x + whole.width * fraction.x, whole.y + whole.height * fraction.y, whole.width * fraction.width,
            whole.height * fraction.height};
}

Rect BarFraction(ImageFill fill, float amount) {
    // Here y runs upwards, and Left at 0.25 covers x from 0.75 to 1, growing from the right edge.
    switch (fill) {
    case ImageFill::Right: return {0, 0, amount, 1};
    case ImageFill::Left: return {1 - amount, 0, amount, 1};
    case ImageFill::Up: return {0, 0, 1, amount};
    case ImageFill::Down: return {0, 1 - amount, 1, amount};
    default: return kWhole;
    }
}

/// Where a hand at `turns` clockwise from the top meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
    const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the longer component puts the point on the edge: an eighth of a turn gives
    // (0.71, 0.71) and so the corner (1, 1). Negative turns run counterclockwise.
    return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Fields& fields) {
    LayoutInputs::Touch();
    Graphic::Describe(fields);
    fields.Optional("sprite", m_sprite);
    fields.Optional("keepAspect", m_keepsAspect);
    fields.Optional("fill", m_fill);
    fields.Optional("amount", m_fillAmount);
    // An absent colour leaves the fade as it was. There is room for one fade, so of two given
    // colours the bottom one stays.
    for (const auto& [name, axis] : {std::pair("colorRight", kHorizontal), std::pair("colorBottom", kVertical)}) {
        std::optional<Engine::Color> color;
        fields.Optional(name, color);
        if (color) m_fade = Fade{*color, axis};
    }
    bool isEmpty = false;
    fields.Optional("empty", isEmpty);
    m_isPlain = !isEmpty;
}

void Image::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_isPlain = false;
    TouchLayout();
}

void Image::SetNativeSize() {
    if (m_sprite) Rect().SetSize(m_sprite->Size());
}

void Image::Build(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place) const {
    const Engine::Rect area = place.Snap(Area(place.rect));
    if (area.width <= 0 || area.height <= 0) return;

    const Engine::Rect bar = BarFraction(m_fill, m_fillAmount);
    if (m_sprite && m_sprite->Border() > 0) {
        AddSlices(mesh, atlas, Part(area, bar), place.pixelsPerUnit);
    } else if (const Engine::Rect uv = ChoosePicture(mesh, atlas, area.Size() * place.pixelsPerUnit);
               m_fill >= ImageFill::Clockwise) {
        AddSector(mesh, area, uv);
    } else {
        // The same fraction cuts the area and the picture, so a bar uncovers the picture rather
        // than squeezing it.
        mesh.AddQuad(Part(area, bar), Part(uv, bar), Color());
    }
    if (m_fade) ApplyFade(mesh, area);
}

Rect Image::Area(const Engine::Rect& rect) const {
    if (!m_sprite || !m_keepsAspect || m_sprite->Border() > 0) return rect;
    // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 rectangle becomes 100
    // by 50.
    const Vec2 size = m_sprite->Size() * std::min(rect.width / m_sprite->Size().x, rect.height / m_sprite->Size().y);
    return Engine::Rect::FromMinMax(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

Rect Image::ChoosePicture(CanvasMesh& mesh, Atlas& atlas, Vec2 pixels) const {
    if (!m_sprite) return Material() ? kWhole : atlas.White();

    const Vec2 own = m_sprite->Size();
    const float ownSide = std::max(own.x, own.y);
    // The larger ratio gives enough pixels in both directions. A 200 by 100 sprite shown at 300 by
    // 100 pixels needs a longer side of 300, which goes up to 320, so its size becomes 320 by 160.
    int side = std::max(RoundToInt(ownSide * std::max(pixels.x / own.x, pixels.y / own.y)), 1);
    if (side > kLargestExactSide) side = std::min((side + kSideStep - 1) / kSideStep * kSideStep, kLargestSide);
    const glm::ivec2 size = glm::max(glm::round(own * static_cast<float>(side) / ownSide), 1.0f);

    if (m_sprite->IsDrawing() && side <= kLargestAtlasSide) return atlas.FindSprite(*m_sprite, size.x, size.y).uv;
    mesh.texture = m_sprite->OwnTexture(size.x, size.y);
    return m_sprite->IsDrawing() ? kWhole : SpriteExtensions::GetRelativeRect(*m_sprite);
}

void Image::AddSlices(CanvasMesh& mesh, Atlas& atlas, const Engine::Rect& area, float pixelsPerUnit) const {
    const glm::ivec2 size = glm::max(glm::round(m_sprite->Size() * pixelsPerUnit), 1.0f);
    const Atlas::Entry& picture = atlas.FindSprite(*m_sprite, size.x, size.y);
    if (picture.pixels.width == 0) return;

    const float borderPixels = Round(m_sprite->Border() * pixelsPerUnit);
    const Vec2 inner = borderPixels / picture.pixels.Size();
    // The rounded border goes back to canvas units to match its pixels on screen: 5 units at a
    // scale of 1.25 make 6 pixels, or 4.8 units. Without the limit of half the area, opposite
    // borders would overlap.
    const Vec2 border(std::min({borderPixels / pixelsPerUnit, area.width / 2, area.height / 2}));
    const Vec2 places[] = {area.Min(), area.Min() + border, area.Max() - border, area.Max()};
    const Vec2 cuts[] = {{0, 0}, inner, 1.0f - inner, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && m_sprite->IsHollow()) continue;
            const auto cell = [&](const Vec2* lines) {
                return Engine::Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            mesh.AddQuad(cell(places), Part(picture.uv, cell(cuts)), Color());
        }
    }
}

void Image::AddSector(CanvasMesh& mesh, const Engine::Rect& area, const Engine::Rect& uv) const {
    constexpr float kQuarter = 0.25f;
    const float direction = m_fill == ImageFill::Clockwise ? 1.0f : -1.0f;
    // One quad for each quarter begun, with a point at the square's corner, which a straight edge
    // between quarter points would cut off. At 0.6 the third quad runs from 0.5 to 0.6; at 0 there
    // are none.
    for (int quarter = 0; static_cast<float>(quarter) * kQuarter < m_fillAmount; ++quarter) {
        const float start = static_cast<float>(quarter) * kQuarter;
        const auto edge = [&](float turns) { return EdgePoint(direction * std::min(start + turns, m_fillAmount)); };
        for (const Vec2& point : {Vec2(0.5f), edge(0), edge(kQuarter / 2), edge(kQuarter)}) {
            mesh.vertices.push_back(
                {.position = area.Min() + area.Size() * point, .uv = uv.Min() + uv.Size() * point, .color = Color()});
        }
    }
}

void Image::ApplyFade(CanvasMesh& mesh, const Engine::Rect& area) const {
    const int axis = m_fade->axis;
    for (CanvasVertex& vertex : mesh.vertices) {
        // Measured over the whole area, not the bar, so a partly filled image keeps the colours it
        // has when full.
        const float along = InverseLerp(area.Min()[axis], area.Max()[axis], vertex.position[axis]);
        vertex.color = Lerp(Color(), m_fade->color, axis == kHorizontal ? along : 1 - along);
    }
}

}  // namespace Engine
