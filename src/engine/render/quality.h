#pragma once

#include <string_view>

namespace Engine {

/// What the renderer spends time on. Every field can be changed between frames.
struct Quality {
    int level = 2;  ///< 0 low, 1 medium, 2 high, 3 ultra: the preset that the other fields began from.
    bool shadows = true;
    int shadowMapSize = 2048;
    float shadowDistance = 60;  ///< Metres from the camera. A shorter one gives sharper shadows.
    bool softShadows = true;
    bool antiAliasing = true;
    bool postProcessing = true;  ///< Whether cameras use their `postEffect`.
    bool highlights = true;      ///< The sun's glint on glossy parts.
    bool vertexLight = false;    ///< Sun, sky and haze worked out at the corners of faces only: plainer, and far cheaper.
    int pointLights = 4;         ///< The nearest ones are lit; at most 4.
    int textureReduction = 0;    ///< Each step halves the resolution of mipmapped textures.
    float renderScale = 1;       ///< Of the scene's resolution; overlays keep the window's.
    float detailDistance = 28;   ///< Metres beyond which meshes are drawn coarse.
    float particleDensity = 1;   ///< The share of particles that is emitted.

    /// Takes a preset's values, but for `shadows`, `textureReduction` and `renderScale`, which are settings of their own.
    void SetLevel(int preset);
    std::string_view LevelName() const;
    /// Whether a frame at `other` draws with the same shader programs.
    bool DrawsLike(const Quality& other) const;
};

}  // namespace Engine
