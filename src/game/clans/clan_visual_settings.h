#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Where each clan emblem sits in the one texture that holds them all: a grid, filled row by row.
class ClanVisualSettings final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override { Build(); }
    /// The texture offset of an emblem; the default emblem's, and false, for a name that has none.
    bool GetLocation(const std::string& icon, Vec2& location) const;
    /// For tests and tools: lays out the grid anew.
    void Set(Vec2 step, Vec2 start, Vec2 countItems, std::vector<std::string> names);

private:
    void Build();

    Vec2 m_step{0};  ///< In UV space: from one icon to the next along a row and down a column.
    Vec2 m_start{0};
    Vec2 m_countItems{0};  ///< Columns and rows.
    std::string m_defaultIcon = "Empty";
    std::vector<std::string> m_names;
    std::map<std::string, Vec2> m_binds;
};

/// Shows one clan emblem on a model by shifting its own material's texture.
class FlagOfClan final : public Component {
public:
    void Inject(Container& services) override;
    void SetIcon(const std::string& icon);
    Vec2 Offset() const { return m_offset; }

private:
    ClanVisualSettings* m_settings = nullptr;
    Vec2 m_offset{0};  ///< In UV space.
};

}  // namespace Orv
