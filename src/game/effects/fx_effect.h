#pragma once

#include <vector>

#include "game/contracts/effects/i_effects.h"
#include "game/server_link/assets/resource.h"

namespace Engine {
class World;
}

namespace Orv {

/// Says that an effect has a variant for one terrain.
struct FXLocationMapper {
    void Describe(Fields& fields);

    std::string name = "Location Name";
    FXLocation location = FXLocation::Common;
    FXLocation path = FXLocation::Common;
};

/// Says that an effect has a variant for one graphics quality.
struct FXQualityMapper {
    void Describe(Fields& fields);

    std::string name = "Quality Name";
    FXQuality quality = FXQuality::Common;
    std::vector<FXLocationMapper> locationMapper;
};

/// A row of the table of visual effects.
class FXEffect final : public Resource {
public:
    void Describe(Fields& fields) override;
    void Init(const IEffects& effects, World& world) {
        m_effects = &effects;
        m_world = &world;
    }

    /// "<name>/<quality>/[<terrain>/]<name>": the variant for the present quality and map. Empty before `Init`.
    std::string Path() const override;
    int Type() const override { return static_cast<int>(type); }
    void SetType(int role) override { type = static_cast<EffectTarget>(role); }

    EffectTarget type = EffectTarget::None;
    bool rotateEffect = true;
    bool setParent = false;
    bool switchable = false;  ///< Left out at the lowest effects quality.
    std::vector<FXQualityMapper> qualityMapper;

private:
    bool HasVariantFor(FXLocation location) const;
    FXQuality QualityToLoad() const;

    const IEffects* m_effects = nullptr;
    World* m_world = nullptr;
};

/// A row of a table of shell templates.
class ShellResource final : public Resource {};

}  // namespace Orv
