/*
 * Builds an SVG floor plan from the scenery's colliders when the component is created, and gives
 * the rendered picture to the minimap's material. Drawing lays down the ground, then the obstacles
 * from the lowest top to the highest, then the bases, because later shapes cover earlier ones.
 * Coordinates are metres, with the world's z negated since SVG's y runs downwards.
 */
#include "game/hud/minimap/minimap_plan.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "game/hud/minimap/minimap_state.h"

namespace Orv {
namespace {

constexpr float kHeadroom = 2.1f;  ///< Metres. What begins above it is a roof, and is left out so that rooms show.

/// The look of what is no higher than `top` metres.
struct Ink {
    float top;
    const char* fill;
    const char* outline;
};
// Must stay sorted by top for the binary search in Obstacles; the infinite last entry gives the
// tallest shapes an ink.
constexpr Ink kInks[] = {
    {0.3f, "#2A3440", "none"}, {1.7f, "#566474", "#161C24"}, {3.2f, "#7E8C9C", "#161C24"}, {kInfinity, "#A3B0BD", "#161C24"}};

/// The corners of a box, or else of the collider's bounds.
std::string Footprint(Collider& collider) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    // A box is measured in its own space and its corners are then taken to the world's, so a
    // rotated wall keeps its slant. Other shapes get a rectangle along the world's axes.
    const Bounds bounds = box ? Bounds::FromSize(box->Center(), box->Size()) : collider.WorldBounds();
    std::string points;
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        const Vec3 point = bounds.center + bounds.extents * corner;
        const Vec2 place = OnGround(box ? box->Owner().TransformPoint(point) : point);
        points += fmt::format("{:.2f},{:.2f} ", place.x, -place.y);
    }
    return points;
}

/// From the lowest up.
std::string Obstacles(SceneObject& scenery, Vec2 field) {
    auto colliders = scenery.GetComponentsInChildren<Collider>(Search::IncludeInactive);
    std::erase_if(colliders, [&, unseen = LayerMask::Of({"Ignore Raycast"})](const auto& collider) {
        const Bounds& bounds = collider->WorldBounds();
        // Ground is what exceeds the field both ways; something longer than the field in one
        // direction only, such as a wall, is still drawn.
        const bool isGround = bounds.Size().x > field.x && bounds.Size().z > field.y;
        return collider->IsTrigger() || unseen.Contains(collider->Owner().Layer()) || isGround || bounds.Min().y > kHeadroom;
    });
    const auto topOf = [](const auto& collider) { return collider->WorldBounds().Max().y; };
    std::ranges::stable_sort(colliders, {}, topOf);

    std::string shapes;
    for (const auto& collider : colliders) {
        // Takes the first ink whose top is not below the height: 1.7 gets the second ink, 1.8 the
        // third.
        const Ink& ink = *std::ranges::lower_bound(kInks, topOf(collider), {}, &Ink::top);
        shapes += fmt::format(R"(<polygon points="{}" fill="{}" stroke="{}" stroke-width="0.12"/>)", Footprint(*collider),
                              ink.fill, ink.outline);
    }
    return shapes;
}

}  // namespace

void MinimapPlan::Describe(Fields& fields) {
    fields.Required("scenery", m_scenery);
    fields.Required("material", m_material);
    fields.Required("field", m_field);
    fields.Optional("pixels", m_pixels);
    fields.Optional("bases", m_bases);
    fields.Optional("baseRadius", m_baseRadius);
}

void MinimapPlan::OnCreated() {
    // When no picture comes back, the material keeps the texture it has.
    if (auto picture = Bitmap::FromSvg(Drawing(m_material->GetFloat("_Side")))) {
        auto plan = std::make_shared<Texture>(std::move(*picture));
        plan->ForgetPixelsOnUpload();
        m_material->SetTexture("_MapTex", std::move(plan));
    }
}

std::string MinimapPlan::Drawing(float side) const {
    // A side of 100 gives the view box -50 -50 100 100, with the origin in the middle; m_pixels
    // changes only the resolution.
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1} {1} {2} {2}">)", m_pixels,
                    -side / 2, side);
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#1E2630"/>)", -m_field.x / 2, -m_field.y / 2,
                       m_field.x, m_field.y);
    svg += Obstacles(*m_scenery, m_field);
    for (const auto& base : m_bases) {
        svg += fmt::format(
            R"(<circle cx="{}" cy="{}" r="{}" fill="#FFB020" fill-opacity="0.12" stroke="#FFB020" stroke-width="0.3"/>)",
            base->Position().x, -base->Position().z, m_baseRadius);
    }
    return svg + "</svg>";
}

}  // namespace Orv
