#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "engine/render/recipes/shape.h"

namespace Engine {

/// The look of a part of a model.
struct Finish {
    Color color{0.7f, 0.7f, 0.7f, 1};
    int surface = 0;          ///< A layer of the surface textures; 0 is plain.
    float surfaceMetres = 1;  ///< The length over which that layer repeats.
    float gloss = 0;          ///< 0 is matt, 1 a mirror-like sheen.
    float glow = 0;           ///< 1 shows the colour whatever the light.
    float shade = 0;          ///< How much darker the part's foot is than its top.
    float vary = 0;           ///< How much its faces differ in brightness.
    float wear = 0.18f;       ///< How much lighter its bevels are.
    float bend = 1;           ///< 0 to 1: how freely a plant's part gives to the wind, kept in `aUv0.w`.
    bool isTinted = false;    ///< Takes the material's `_TintColor`.
    bool isSmooth = false;
    std::string bone;

    /// Turns a placed shape into triangles of this look.
    MeshData Dress(const Shape& shape, int seed) const;
};

}  // namespace Engine
