#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Orv::Tamric {

/// Which plane of the world a map lays flat: x and z, or x and y.
ENUM(MapType, Map3D = 0, Map2D = 1);
/// The edge that keeps a minimap's markers inside it.
ENUM(MapColliderType, None = 0, Rectangle = 1, Circle = 2);

/// How a kind of tracked object looks on a map.
class MapMarkerData final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string Name;
    std::shared_ptr<Sprite> Icon;
    bool ShowOnCompass = true;
    bool HugBorder = false;
    bool ShowRotation = true;
};

/// A scene object that a map shows a marker for.
class MapObject final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The object's place on the map's plane.
    Vec2 Position(MapType type) const;

    std::shared_ptr<MapMarkerData> Data;
};

/// The picture of one tracked object on a map.
class MapMarker final : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(MapObject& object, float size);
    void SetPosition(Vec2 position);
    void SetScale(Vec2 scale);

    Handle<RectTransform> rectTransform;
    Handle<Image> image;
    std::shared_ptr<MapMarkerData> Data;
    Handle<MapObject> Object;
};

}  // namespace Orv::Tamric
