/*
 * Plays a tiled texture by moving the renderer's texture window. The first frame works out the
 * tile size, and each later frame derives the tile from the time since the scene was loaded, so no
 * playback position is stored.
 */
#include "game/effects/fx/sprite_sheet_player.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Orv {

void Spritesheetplayer::Describe(Fields& fields) {
    fields.Optional("uvTieX", m_uvTieX);
    fields.Optional("uvTieY", m_uvTieY);
    fields.Optional("fps", m_fps);
    fields.Optional("Loop", m_loop);
    if (m_uvTieX < 1 || m_uvTieY < 1) fields.Fail("a sheet has at least one tile each way");
}

void Spritesheetplayer::OnFirstFrame() {
    m_size = Vec2(1.0f / static_cast<float>(m_uvTieX), 1.0f / static_cast<float>(m_uvTieY));
    m_myRenderer = GetComponent<Renderer>();
    // Without a renderer there is nothing to animate, so the component turns itself off.
    if (!m_myRenderer) SetEnabled(false);
}

void Spritesheetplayer::OnFrame() {
    if (!m_myRenderer) return;
    const int tiles = m_uvTieX * m_uvTieY;
    // The scene's clock is shared, so players with equal tile counts and rates stay in step
    // whenever they first ran. At 10 fps on 8 tiles, 1.25 s after loading is frame 12, tile 4.
    const double sinceLoaded = Time::Now() - Owner().GetScene().LoadedAt();
    const int index = static_cast<int>(std::floor(sinceLoaded * m_fps)) % tiles;
    if (index == tiles - 1 && !m_loop) return SetEnabled(false);
    if (index == m_lastIndex) return;
    const int column = index % m_uvTieX, row = index / m_uvTieX;
    const Vec2 offset(m_size.x * static_cast<float>(column), 1 - m_size.y - m_size.y * static_cast<float>(row));
    // The first two components scale the UVs to one tile; the last two move them to it.
    m_myRenderer->OwnMaterial().SetVector("_MainTex_ST", Vec4(m_size, offset));
    m_lastIndex = index;
}

}  // namespace Orv
