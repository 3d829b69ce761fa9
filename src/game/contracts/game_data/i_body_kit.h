#pragma once

#include "engine/core/color.h"
#include "game/contracts/game_data/i_consumable.h"

namespace Engine {
class Material;
}

namespace Orv {

/// A consumable that repaints a unit.
class ICamouflage : public virtual IConsumableEntity {
public:
    /// The variant that the hangar shows.
    virtual FXLocation CurrentType() const = 0;
    virtual void SetCurrentType(FXLocation location) = 0;
    /// A painted copy of `material`.
    virtual std::shared_ptr<Material> CreateCamouflage(const Material& material, FXLocation location) const = 0;
};

/// A consumable that puts a sticker on a unit.
class IDecal : public virtual IConsumableEntity {
public:
    virtual Vec2 Tiling() const = 0;
};

/// A model that camouflages and decals can be tried on.
class IPatternController : public virtual Object {
public:
    virtual void DrawCamouflage(const ICamouflage* camouflage, FXLocation location) = 0;
    virtual void DrawDecal(const IDecal* decal) = 0;
    virtual void ResetCamouflageTexture() = 0;
    virtual void ResetDecal() = 0;
};

/// Holds the materials of a model, so that they can be painted and restored.
class IMaterialsContainer : public virtual Object {
public:
    virtual void DrawCamouflage(const ICamouflage* camouflage, FXLocation location) = 0;
    virtual void Recover() = 0;
};

}  // namespace Orv
