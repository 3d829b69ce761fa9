#pragma once

#include "engine/core/math.h"

namespace Engine {

class Sprite;

/// Where a sprite lies in its texture, in the texture's coordinates (0 to 1 across it), as decals and meshes laid from a sprite
/// read it.
namespace SpriteExtensions {

/// Width over height of its rectangle; 1 without a sprite.
float GetRatio(const Sprite* sprite);
/// The share of its texture's pixels that its rectangle covers.
float GetRelativeRectArea(const Sprite& sprite);
Rect GetRelativeRect(const Sprite& sprite);
/// Its pivot divided by its texture's size.
Vec2 GetPivotUV(const Sprite& sprite);
/// The centre of its rectangle.
Vec2 GetCenterUV(const Sprite& sprite);

}  // namespace SpriteExtensions
}  // namespace Engine
