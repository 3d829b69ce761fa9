#pragma once

#include "engine/assets/asset.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The effect of one kind of hit on one surface.
struct MaterialBinder {
    void Describe(Fields& fields);

    std::string material;
    HitType hit = HitType::BulletSmall;
    int id = 0;
};

/// Which effect fits which surface.
class EffectsMaterialsContainer final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// -1 when the surface has no effect for that hit; none when neither it nor the default one is in the table.
    std::optional<int> EffectFor(std::string_view material, HitType hit) const;

private:
    std::string m_defaultMaterial;
    OrderedMap<std::string, std::vector<MaterialBinder>> m_materials;
};

}  // namespace Orv
