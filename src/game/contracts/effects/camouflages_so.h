#pragma once

#include "engine/assets/asset.h"
#include "engine/core/curve.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Texture;
}

namespace Orv {

/// How an iridescent paint's colour and smoothness run with the angle of view.
struct IridescenceGradients {
    void Describe(Fields& fields);
    /// A new strip with the smoothness as its alpha.
    std::shared_ptr<Engine::Texture> Texture() const;

    std::string name = "Nameless";
    Gradient colors{{0, Color::FromHex(0xFFEB04)}, {1, Color::FromHex(0xFF0000)}};
    Curve smoothness = Curve::Linear(0, 0.5f, 0.5f, 0.7f);
};

/// What the iridescent camouflages share.
struct CamouflagesSO final : Asset {
    void Describe(Fields& fields) override;

    std::string megaCamoShader;
    std::shared_ptr<Texture> defaultCubemap;
    std::vector<IridescenceGradients> iridescences;
};

}  // namespace Orv
