/*
 * Slides a texture across an image by writing a fresh offset to its material each frame; the
 * offset is game time multiplied by the speed, so no scroll position is stored.
 */
#include "game/hud/minimap/tile_mover.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"

namespace Orv {

void TileMover::Describe(Fields& fields) {
    fields.Optional("image", m_image);
    fields.Optional("scrollSpeed", m_scrollSpeed);
}

void TileMover::OnFirstFrame() {
    if (!m_image) m_image = GetComponent<Image>();
}

void TileMover::OnFrame() {
    if (m_image && m_image->Material())
        m_image->Material()->SetVector("_MainTexOffset", Vec4(Time::Now() * m_scrollSpeed, 0, 0, 0));
}

}  // namespace Orv
