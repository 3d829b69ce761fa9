#pragma once

#include "game/contracts/game_data/i_entity.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Orv {

/// What a map is for.
ENUM(MapType, None = 0, Hangar = 2, Battle, Tutorial);

/// How the minimap places a map's picture.
struct MinimapLayout {
    Vec4 expandedMoveVector{0};
    float foldedTiling = 0;             ///< How many times the picture repeats across the folded minimap.
    Vec2 blackFields{0};                ///< The blank borders of the picture.
    Vec4 expandedCorrectPosition{0};    ///< In the picture's UV space, as the minimap's shader takes it.
    Vec4 foldedCorrectPosition{0};      ///< In the picture's UV space, as the minimap's shader takes it.
    Vec2 correctPositionMultiplier{1};  ///< Scales the positions of units.
    float correctRotation = 0;          ///< Degrees.
};

/// The hangar or a battle map.
class IMapEntity : public virtual Object {
public:
    virtual int ServerID() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    /// The scene's address in the asset catalogue.
    virtual const std::string& SceneReference() const = 0;
    virtual Orv::MapType MapType() const = 0;
    virtual FXLocation Location() const = 0;
    virtual bool IsVip() const = 0;
    virtual bool IsNewYear() const = 0;
    virtual bool IsHalloween() const = 0;
    bool IsBattle() const { return MapType() == Orv::MapType::Battle || MapType() == Orv::MapType::Tutorial; }
    bool IsHangar() const { return MapType() == Orv::MapType::Hangar; }

    /// The pictures are null when the map has none.
    virtual const std::string& Icon() const = 0;
    virtual SharedSprite Sprite() const = 0;
    virtual SharedSprite LoadingScreen() const = 0;
    virtual const std::string& MinimapName() const = 0;
    virtual std::shared_ptr<Texture> MinimapTexture() const = 0;
    virtual std::shared_ptr<Material> MinimapMaterial() const = 0;
    virtual const MinimapLayout& Minimap() const = 0;
};

}  // namespace Orv
