/*
 * Holds the pieces that a map is built from: the look shared by a kind of object, the component
 * that marks an object as tracked, and the marker, which Initialize ties to one object before the
 * map moves it.
 */
#include "game/hud/minimap_kit/map_markers.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/scene_object.h"

namespace Orv::Tamric {

void MapMarkerData::Describe(Fields& fields) {
    fields.Optional("name", Name);
    fields.Optional("icon", Icon);
    fields.Optional("showOnCompass", ShowOnCompass);
    fields.Optional("hugBorder", HugBorder);
    fields.Optional("showRotation", ShowRotation);
}

void MapObject::Describe(Fields& fields) {
    fields.Required("data", Data);
}

Vec2 MapObject::Position(MapType type) const {
    const Vec3 position = Owner().Position();
    // An object at (3, 10, 7) lies at (3, 7) on a 3D map, where the height is dropped, and at (3,
    // 10) on a 2D one.
    return type == MapType::Map3D ? Vec2(position.x, position.z) : Vec2(position.x, position.y);
}

void MapMarker::Describe(Fields& fields) {
    fields.Required("rectTransform", rectTransform);
    fields.Required("image", image);
}

void MapMarker::Initialize(MapObject& object, float size) {
    Data = object.Data;
    Object = object;
    image->SetSprite(Data ? Data->Icon : nullptr);
    // Without data or an icon the image is switched off, but the marker still follows its object.
    image->SetEnabled(Data && Data->Icon);
    rectTransform->SetSizeDelta(Vec2(size));
}

void MapMarker::SetPosition(Vec2 position) {
    rectTransform->SetAnchoredPosition(position);
}

void MapMarker::SetScale(Vec2 scale) {
    rectTransform->Owner().SetLocalScale({scale.x, scale.y, 0});
}

}  // namespace Orv::Tamric
