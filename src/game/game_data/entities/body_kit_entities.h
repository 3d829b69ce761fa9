#pragma once

#include "game/contracts/game_data/i_body_kit.h"
#include "game/game_data/entities/consumable_entity.h"

namespace Engine {
class Texture;
}

namespace Orv {

struct CamouflagesSO;

/// What camouflages and decals share: their rows show the change against the kit that is in their slot now.
class BodyKitEntity : public ConsumableEntity {
public:
    std::vector<UIParameter> UIParameters() const override;
    std::vector<UIParameter> GetDamage(IUnitHangar& unit) const override;

private:
    bool IsCamouflage() const { return EntityType() == Orv::EntityType::Camouflage; }
    /// Null when the slot is empty.
    std::shared_ptr<IConsumable> InstalledOn(IUnitHangar& unit) const;
    UIParameter RowOf(Setting name, IUnitHangar& unit) const;
};

/// A kit that repaints a unit.
class CamouflageEntity : public BodyKitEntity, public virtual ICamouflage {
public:
    FXLocation CurrentType() const override { return m_currentType; }
    void SetCurrentType(FXLocation location) override { m_currentType = location; }
    /// Its shares are of the unit's base attributes, without modules.
    void Apply(IUnitHangar& unit) const override;

private:
    FXLocation m_currentType = FXLocation::Common;
};

/// A camouflage's colours on one kind of terrain, by shader property.
struct CamouflageColorSet {
    void Describe(Fields& fields);

    std::string name = "new_set";
    FXLocation location = FXLocation::Common;
    OrderedMap<std::string, Color> colors;
};

/// A mask and sets of colours, of which the first is the default.
class StandardCamouflageEntity final : public CamouflageEntity {
public:
    void Describe(Fields& fields) override;

    bool IsNational() const { return m_isNational; }
    bool HasCamoTypes() const override { return m_colorSets.size() > 1; }
    OrderedMap<std::string, Color> GetColorSet(FXLocation location) const;
    SharedSprite GetSpritePreview(int camoType) const override;
    std::shared_ptr<Material> CreateCamouflage(const Material& material, FXLocation location) const override;

private:
    std::string m_maskPropertyKey = "_MaskTex";
    std::shared_ptr<Texture> m_textureMask;
    Vec2 m_tiling{1};
    std::vector<CamouflageColorSet> m_colorSets;
    bool m_isNational = false;
};

/// An iridescent paint.
class RainbowCamouflageEntity final : public CamouflageEntity {
public:
    void Describe(Fields& fields) override;
    std::shared_ptr<Material> CreateCamouflage(const Material& material, FXLocation location) const override;

private:
    std::shared_ptr<CamouflagesSO> m_camouflages;
    int m_index = 0;  ///< Among their gradients.
    std::shared_ptr<Texture> m_cubeMap;
};

/// A kit that puts a sticker on a unit.
class DecalEntity final : public BodyKitEntity, public virtual IDecal {
public:
    void Describe(Fields& fields) override;
    Vec2 Tiling() const override { return m_tiling; }

private:
    Vec2 m_tiling{1};
};

}  // namespace Orv
