#pragma once

#include "engine/assets/asset.h"
#include "game/contracts/game_data/i_entity.h"

namespace Orv {

/// A pack of sprites that screens ask for by name: the files of its "folder" under their own names, and any others under the
/// names that "named" gives them.
class BKResourceSprites final : public Asset {
public:
    using Entries = std::vector<std::pair<std::string, SharedSprite>>;

    void Describe(Fields& fields) override;
    /// A path that leads to no sprite gives a null one.
    const Entries& ResourcesSprites() const { return m_sprites; }

private:
    Entries m_sprites;
};

}  // namespace Orv
