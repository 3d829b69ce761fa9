/*
 * Expresses a sprite's rectangle, centre and pivot as fractions of its texture by dividing them by
 * the texture's size. A 64 by 32 rectangle in a 256 by 256 texture has the relative size 0.25 by
 * 0.125 and the relative area 1/32.
 */
#include "engine/canvas/sprite_extensions.h"

#include "engine/canvas/sprite.h"

namespace Engine::SpriteExtensions {

float GetRatio(const Sprite* sprite) {
    if (!sprite) return 1;
    return sprite->TextureRect().width / sprite->TextureRect().height;
}

float GetRelativeRectArea(const Sprite& sprite) {
    const Vec2 texture = sprite.TextureSize();
    return sprite.TextureRect().width * sprite.TextureRect().height / (texture.x * texture.y);
}

Rect GetRelativeRect(const Sprite& sprite) {
    const Vec2 texture = sprite.TextureSize();
    const Rect& rect = sprite.TextureRect();
    return {rect.x / texture.x, rect.y / texture.y, rect.width / texture.x, rect.height / texture.y};
}

Vec2 GetPivotUV(const Sprite& sprite) {
    return sprite.Pivot() / sprite.TextureSize();
}

Vec2 GetCenterUV(const Sprite& sprite) {
    return sprite.TextureRect().Center() / sprite.TextureSize();
}

}  // namespace Engine::SpriteExtensions
