/*
 * Builds materials and reads their fields, with the blend mode deciding the usual queue and, when
 * fields are read, the usual depth writing.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

int UsualQueue(const RenderState& state) {
    return state.blend == BlendMode::Opaque ? Material::kOpaqueQueue : Material::kTransparentQueue;
}

}  // namespace

Material::Material(std::string shader, RenderState state) : shader(std::move(shader)), state(state), queue(UsualQueue(state)) {
    SetColor("_Color", Color::White());
}

void Material::Describe(Fields& fields) {
    fields.Optional("shader", shader);
    fields.Optional("blend", state.blend);
    // These defaults depend on the blend just read, and must be set before their own fields are
    // read, or they would overwrite them. `Alpha` alone gives no depth writes and queue 3000; an
    // explicit `queue` or `depthWrite` still wins.
    state.depthWrite = state.blend == BlendMode::Opaque;
    queue = UsualQueue(state);
    fields.Optional("queue", queue);
    fields.Optional("depthTest", state.depthTest);
    fields.Optional("depthWrite", state.depthWrite);
    fields.Optional("depthOffset", state.depthOffset);
    fields.Optional("colorWrite", state.colorWrite);
    fields.Optional("cull", state.cull);
    fields.Optional("stencilTest", state.stencilTest);
    fields.Optional("stencilValue", state.stencilValue);
    fields.Optional("stencilWrite", state.stencilWrite);
    fields.Optional("properties", static_cast<PropertyBlock&>(*this));
}

}  // namespace Engine
