/*
 * Maps emblem names to texture offsets and applies one to a model's material. The grid figures and
 * names are the source; Build derives the lookup table from them, and GetLocation reads just that
 * table. Build must therefore run after each change, as OnLoaded and Set do.
 */
#include "game/clans/clan_visual_settings.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/renderer.h"

namespace Orv {

void ClanVisualSettings::Describe(Fields& fields) {
    fields.Optional("step", m_step);
    fields.Optional("start", m_start);
    fields.Optional("countItems", m_countItems);
    fields.Optional("defaultIcon", m_defaultIcon);
    fields.Optional("names", m_names);
}

void ClanVisualSettings::Set(Vec2 step, Vec2 start, Vec2 countItems, std::vector<std::string> names) {
    m_step = step;
    m_start = start;
    m_countItems = countItems;
    m_names = std::move(names);
    Build();
}

void ClanVisualSettings::Build() {
    m_binds.clear();
    const int columns = static_cast<int>(m_countItems.x);
    const int rows = static_cast<int>(m_countItems.y);
    const auto cell = [&](int index) {
        // With 4 columns, index 6 falls in column 2, row 1.
        const int column = index % columns, row = index / columns;
        return Vec2(m_start.x + m_step.x * static_cast<float>(column), m_start.y + m_step.y * static_cast<float>(row));
    };
    int placed = 0;
    for (const std::string& name : m_names) {
        // Testing the columns first prevents a division by zero. Names beyond the last row get no
        // cell.
        if (columns <= 0 || placed / columns >= rows) break;
        m_binds[name] = cell(placed++);
    }
    // The default emblem takes the next free cell: in a 4 by 2 grid, 7 names leave it index 7,
    // while 8 leave none.
    if (placed == std::ssize(m_names) && columns > 0 && columns * rows - placed >= 1) m_binds[m_defaultIcon] = cell(placed);
}

bool ClanVisualSettings::GetLocation(const std::string& icon, Vec2& location) const {
    if (const auto known = m_binds.find(icon); known != m_binds.end()) {
        location = known->second;
        return true;
    }
    // A full grid has no cell for the default emblem: the first cell stands in.
    const auto fallback = m_binds.find(m_defaultIcon);
    // The location is written on failure too, so SetIcon can ignore the result.
    location = fallback != m_binds.end() ? fallback->second : m_start;
    return false;
}

void FlagOfClan::Inject(Container& services) {
    m_settings = services.TryGet<ClanVisualSettings>();
}

void FlagOfClan::SetIcon(const std::string& icon) {
    if (!m_settings) return;
    m_settings->GetLocation(icon, m_offset);
    if (auto* renderer = Owner().GetComponent<Renderer>())
        renderer->OwnMaterial().SetVector("_MainTexOffset", Vec4(m_offset, 0, 0));
}

}  // namespace Orv
