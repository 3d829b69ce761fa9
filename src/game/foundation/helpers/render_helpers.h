#pragma once

#include <span>

#include "engine/render/property_block.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Mesh;
class ParticleSystem;
class SceneObject;
class Window;
}  // namespace Engine

namespace Orv {

/// The names of the shader properties that materials share.
namespace ShaderParam {

// NOLINTBEGIN(bugprone-reserved-identifier): each constant bears the name of the shader property that it holds.
inline constexpr PropertyId _Color = "_Color", _BaseColor = "_BaseColor", _Cutoff = "_Cutoff", _MainTex = "_MainTex",
                            _BaseMap = "_BaseMap", _BumpMap = "_BumpMap", _Smoothness = "_Smoothness",
                            _GlossMapScale = "_GlossMapScale", _SmoothnessTextureChannel = "_SmoothnessTextureChannel",
                            _Metallic = "_Metallic", _MetallicGlossMap = "_MetallicGlossMap",
                            _OcclusionStrength = "_OcclusionStrength", _OcclusionMap = "_OcclusionMap",
                            _EmissionColor = "_EmissionColor", _EmissionMap = "_EmissionMap",
                            _SpecularHighlights = "_SpecularHighlights", _EnvironmentReflections = "_EnvironmentReflections",
                            _Surface = "_Surface", _Blend = "_Blend", _AlphaClip = "_AlphaClip", _SrcBlend = "_SrcBlend",
                            _DstBlend = "_DstBlend", _ZWrite = "_ZWrite", _Cull = "_Cull", _OffsetFactor = "_OffsetFactor",
                            _OffsetUnits = "_OffsetUnits", _AddMap = "_AddMap";
// NOLINTEND(bugprone-reserved-identifier)

}  // namespace ShaderParam

namespace HelpTools {

/// The box around all that is drawn at and below an object, inactive parts too: in the world, or in the object's own space.
/// It is empty when there is nothing.
Bounds CalculateBounds(SceneObject& parent, bool inWorld);

}  // namespace HelpTools

namespace MiscTools {

std::shared_ptr<Texture> GetScreenshot();
/// Whether the texture is the stand-in for a picture that failed to load: unnamed, 8 by 8, read smoothly without mipmaps, and
/// repeating.
bool isErrorImage(const Texture* texture);
/// Lets the display turn the game between the two landscape orientations by itself, or holds it in the one that it is in.
void SetScreenAutoOrientation(Window& window, bool isAllowed);

}  // namespace MiscTools

namespace ExtensionMethods {

/// For the particles that are still to be born.
void SetEffectAlpha(ParticleSystem& system, float alpha);
void SetEffectsAlpha(std::span<ParticleSystem* const> systems, float alpha);

}  // namespace ExtensionMethods

/// Each gives the fallback for a property that the material lacks.
namespace MaterialExtensions {

float GetFloat(const PropertyBlock& material, PropertyId name, float fallback);
int GetInt(const PropertyBlock& material, PropertyId name, int fallback);
bool GetBool(const PropertyBlock& material, PropertyId name, bool fallback = false);
std::shared_ptr<Texture> GetTexture(const PropertyBlock& material, PropertyId name, std::shared_ptr<Texture> fallback);
inline bool HasTexture(const PropertyBlock& material, PropertyId name) {
    return material.GetTexture(name) != nullptr;
}

}  // namespace MaterialExtensions

namespace MeshExtensions {

/// Without a name it is called after the original.
std::shared_ptr<Mesh> Copy(const Mesh& mesh, std::string name = {});
void Reset(Mesh* mesh);
int GetTriangleCount(const Mesh& mesh);

}  // namespace MeshExtensions

namespace TextureExtensions {

/// 0 for a texture without height.
float GetAspectRatio(const Texture& texture);
std::shared_ptr<Texture> GetCopy(const Texture& texture);

}  // namespace TextureExtensions
}  // namespace Orv
