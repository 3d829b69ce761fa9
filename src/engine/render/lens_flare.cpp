/*
 * Draws the glare as a single quad turned to the view, added to the batch of its material.
 */
#include "engine/render/lens_flare.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"

namespace Engine {

void LensFlare::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("color", color);
    fields.Optional("radius", radius);
    fields.Optional("brightness", brightness);
}

void LensFlare::Submit(DrawList& list, const Bounds&) {
    const Quat facing = list.View().rotation;
    // Brightness scales the size here: radius 2 at 0.5 reaches 1 metre. `WorldBounds` uses the
    // same product and must stay in step.
    const float reach = radius * brightness;
    list.Sprites(*SharedMaterial())
        .AddQuad(Owner().Position(), facing * kRight * reach, facing * kUp * reach, color, {.additive = 1});
}

}  // namespace Engine
