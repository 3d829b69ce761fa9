/*
 * Animates an image by moving its material's texture window over a grid of cells. Switching on
 * gives the image a material of its own, and each frame derives the cell from the game's clock,
 * writing to the material only when the cell changes.
 */
#include "game/ui_layer/widgets/bk_sprite_sheet_animation.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"

namespace Orv {

void BKSpriteSheetAnimation::Describe(Fields& fields) {
    fields.Optional("image", m_image);
    fields.Optional("framesX", m_framesX);
    fields.Optional("framesY", m_framesY);
    fields.Optional("framesPerSecond", m_framesPerSecond);
    fields.Optional("loop", m_loop);
    if (m_framesX < 1 || m_framesY < 1) fields.Fail("a sheet has at least one cell");
}

void BKSpriteSheetAnimation::ReSize(int framesX, int framesY) {
    m_framesX = std::max(framesX, 1);
    m_framesY = std::max(framesY, 1);
    // No frame has this index, so the next OnFrame writes the new cell size even if the frame
    // number is the same.
    m_lastIndex = -1;
}

void BKSpriteSheetAnimation::Enable(bool isOn) {
    SetEnabled(isOn);
    if (m_image) m_image->SetMaterial(isOn ? m_material : nullptr);
}

void BKSpriteSheetAnimation::OnSwitchedOn() {
    if (!m_image) m_image = GetComponent<Image>();
    if (!m_image) return;
    // A copy, so that moving the window does not shift other images that share the material.
    m_material = m_image->Material() ? std::make_shared<Material>(*m_image->Material())
                                     : std::make_shared<Material>("Unlit", RenderState::Flat(BlendMode::Alpha));
    m_image->SetMaterial(m_material);
    m_lastIndex = -1;
}

void BKSpriteSheetAnimation::OnFrame() {
    const int count = m_framesX * m_framesY;
    const int frame = static_cast<int>(Time::Now() * m_framesPerSecond) % count;
    // Without looping it stops before the last cell is written, so the one drawn before it stays.
    if (!m_material || (!m_loop && frame == count - 1)) return SetEnabled(false);
    if (std::exchange(m_lastIndex, frame) == frame) return;
    const Vec2 size = 1.0f / Vec2(m_framesX, m_framesY);
    const int row = frame / m_framesX;
    // Texture rows count from the bottom, hence the 1 - y. In a 5 by 5 sheet at 25 frames per
    // second, time 1.5 gives frame 37 % 25 = 12: row 2, column 2, offset (0.4, 0.4).
    m_material->SetVector("_MainTex_ST", Vec4(size, size.x * (frame % m_framesX), 1 - size.y * (row + 1)));
}

}  // namespace Orv
