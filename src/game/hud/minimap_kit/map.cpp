/*
 * Lays out markers for tracked objects on a flat panel, around a reference object. OnCreated
 * builds one marker for each listed object and a separate one for the reference; Step then runs
 * each frame and sets positions and turns from where the objects are now. Minimap replaces Step to
 * drive the picture, its material and the turn of the markers' holder as well, and replaces
 * CalculatePosition to apply an edge. Both place markers through Offset, which needs a reference
 * object.
 */
#include "game/hud/minimap_kit/map.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Orv::Tamric {
namespace {

constexpr float kOnTop = 0.00001f;  ///< Canvas units.
constexpr float kNearest = 1;       ///< Canvas units from the centre.

float Heading(const SceneObject& object) {
    return object.EulerAngles().y;
}

}  // namespace

void Map::Describe(Fields& fields) {
    fields.Required("rectTransform", m_rectTransform);
    fields.Required("markersTransform", m_markersTransform);
    fields.Required("referenceObject", m_referenceObject);
    fields.Optional("objects", m_objects);
    fields.Required("markerPrefab", m_markerPrefab);
    fields.Optional("type", m_type);
    fields.Optional("worldSize", m_worldSize);
    fields.Optional("markerSize", m_markerSize);
    fields.Optional("minZoom", m_minZoom);
    fields.Optional("maxZoom", m_maxZoom);
    fields.Optional("zoom", m_zoom);
}

void Map::OnCreated() {
    for (const auto& object : m_objects) {
        if (object) AddMarker(*object, false);
    }
    if (m_referenceObject) AddMarker(*m_referenceObject, true);
}

void Map::AddMarker(MapObject& object, bool reference) {
    // The reference's marker is a child of the panel itself and not of the markers' holder, which
    // Minimap turns. Step does not move it.
    SceneObject& parent = reference ? m_rectTransform->Owner() : *m_markersTransform;
    auto* marker = Instantiate(*m_markerPrefab, parent).GetComponent<MapMarker>();
    if (!marker) return Log::Error("A map's marker template has no MapMarker: {}", Owner().Path());
    marker->Initialize(object, m_markerSize);
    reference ? void(m_referenceMarker = *marker) : void(m_markers.emplace_back(*marker));
}

void Map::SetZoom(float zoom) {
    m_zoom = std::clamp(zoom, m_minZoom, m_maxZoom);
}

void Map::ChangeZoom(float delta) {
    SetZoom(m_zoom + delta);
}

Vec2 Map::Offset(const MapMarker& marker) {
    // The zoom and its bounds can come straight from the fields, where nothing holds one within
    // the others, so it is clamped before use.
    SetZoom(m_zoom);
    const Vec2 size = m_rectTransform->Size();
    const Vec2 object = marker.Object->Position(m_type);
    const Vec2 reference = m_referenceObject->Position(m_type);
    // On a panel 200 wide that spans 5 world units, an object 1 unit from the reference stands 200
    // / 5 * 1 * 2 = 80 from the centre at zoom 2. No side of the world size may be 0.
    return size / m_worldSize * (object - reference) * m_zoom;
}

Vec2 Map::CalculatePosition(const MapMarker& marker) {
    return Offset(marker);
}

void Map::TurnMarker(MapMarker& marker) const {
    if (!marker.Data || !marker.Data->ShowRotation || !marker.Object) return;
    const SceneObject& tracked = marker.Object->Owner();
    // In 3D the heading about y becomes a turn about z with its sign reversed, so 90 degrees gives
    // -90; in 2D the z angle is used as it is.
    const float turn = m_type == MapType::Map2D ? tracked.EulerAngles().z : -Heading(tracked);
    marker.rectTransform->Owner().SetLocalEulerAngles({0, 0, turn});
}

void Map::Step() {
    // Offset reads the reference without a check, so no marker may be placed without one.
    if (!m_referenceObject) return;
    for (const auto& marker : m_markers) {
        if (!marker || !marker->Object) continue;
        marker->SetPosition(CalculatePosition(*marker));
        TurnMarker(*marker);
    }
    if (m_referenceMarker) TurnMarker(*m_referenceMarker);
}

// With a radius of 100, a length of 250 is cut to 100 and a length of 0.5 is raised to 1; with a
// radius of 0.5, that 1 is cut back to 0.5. The direction is kept.
Vec2 Minimap::InsideCircle(Vec2 offset, float radius) {
    const float length = glm::length(offset);
    // So short an offset has no usable direction, and a length of 0 would divide by zero.
    if (length <= kOnTop) return Vec2(0);
    // The nearest distance gives way to the edge on a panel too small for both.
    return offset / length * std::min(std::max(length, kNearest), radius);
}

void Minimap::Describe(Fields& fields) {
    Map::Describe(fields);
    fields.Optional("mapCollider", m_mapCollider);
    fields.Optional("rotateMap", m_rotateMap);
    fields.Optional("minimapMaterial", m_minimapMaterial);
    fields.Optional("imageTransform", m_imageTransform);
    fields.Optional("minmapImage", m_minmapImage);
}

Vec2 Minimap::CalculatePosition(const MapMarker& marker) {
    const Vec2 offset = Offset(marker);
    const Vec2 size = m_rectTransform->Size();
    switch (m_mapCollider) {
    // The shorter side sets the circle: a panel of 300 by 200 gets a radius of 100.
    case MapColliderType::Circle: return InsideCircle(offset, std::min(size.x, size.y) / 2);
    case MapColliderType::Rectangle: return glm::clamp(offset, -size / 2.0f, size / 2.0f);
    case MapColliderType::None: return offset;
    }
    // Reached only by a value outside the three enumerators, which gets no edge.
    return offset;
}

void Minimap::Step() {
    if (!m_referenceObject) return;
    const SceneObject& reference = m_referenceObject->Owner();
    const float yaw = Heading(reference);
    if (m_imageTransform) m_imageTransform->SetLocalEulerAngles({0, 0, yaw});
    if (m_minimapMaterial) m_minimapMaterial->SetFloat("_Rotation", yaw);

    SetZoom(m_zoom);
    const Vec2 at = m_referenceObject->Position(m_type);
    if (m_minmapImage) m_minmapImage->SetLocalPosition({at.x, at.y, 0});
    if (m_minimapMaterial) m_minimapMaterial->SetVector("_moveVector", Vec4(at.x, at.y, 0, 0));

    for (const auto& marker : m_markers) {
        if (!marker || !marker->Object) continue;
        marker->SetPosition(CalculatePosition(*marker));
        TurnMarker(*marker);
    }
    if (m_rotateMap) {
        // The sign is opposite to the one in TurnMarker, so an object facing the same way as the
        // reference ends upright: its -90 and the holder's 90 cancel out.
        const float turn = m_type == MapType::Map2D ? -reference.EulerAngles().z : yaw;
        m_markersTransform->SetLocalEulerAngles({0, 0, turn});
    }
}

}  // namespace Orv::Tamric
