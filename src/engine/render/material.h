#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/render/property_block.h"

namespace Engine {

/// How a drawn pixel joins the one that is there.
ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply);

/// When a depth or stencil test passes.
ENUM(Comparison, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);

/// Which side of a triangle is left out.
ENUM(CullMode, Off, Front, Back);

/// The fixed steps around a shader.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    Comparison depthTest = Comparison::LessEqual;
    bool depthWrite = true;
    bool colorWrite = true;
    CullMode cull = CullMode::Back;
    float depthOffset = 0;  ///< In units of the depth buffer's resolution, as the polygon offset takes them; negative pulls a
                            ///< decal in front of its wall.
    Comparison stencilTest = Comparison::Always;
    int stencilValue = 0;
    bool stencilWrite = false;

    /// For what is laid over the picture with no regard to depth.
    static RenderState Flat(BlendMode blend) {
        return {.blend = blend, .depthTest = Comparison::Always, .depthWrite = false, .cull = CullMode::Off};
    }
    bool operator==(const RenderState&) const = default;
};

/// A shader with its properties, keywords and state. Loaded materials are shared: change a copy.
class Material : public Asset, public PropertyBlock {
public:
    static constexpr int kOpaqueQueue = 2000;
    /// From here to the sky, `_SceneDepth` holds the depth of what was drawn before, and depth is neither tested nor written.
    static constexpr int kScreenDecalQueue = 2460;
    static constexpr int kSkyQueue = 2500;  ///< Earlier queues are drawn front to back, later ones back to front.
    static constexpr int kTransparentQueue = 3000;

    /// `_Color` starts white.
    explicit Material(std::string shader = "Lit", RenderState state = {});

    void Describe(Fields& fields) override;

    std::string shader;  ///< The name of a file in `data/shaders`.
    RenderState state;
    int queue;
    /// Covers every direction above the horizon of its model's up axis, as a dome drawn round the camera does, so that the plain
    /// sky is drawn only where a direction points below it.
    bool hidesUpperSky = false;
};

}  // namespace Engine
