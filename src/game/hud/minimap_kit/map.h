#pragma once

#include "game/hud/minimap_kit/map_markers.h"

namespace Engine {
class Material;
class Template;
}  // namespace Engine

namespace Orv::Tamric {

/// A panel that shows a marker for each tracked object, placed around a reference object and turned as the object turns.
class Map : public Component {
public:
    void Describe(Fields& fields) override;

    void AddMarker(MapObject& object, bool reference);
    void SetZoom(float zoom);
    void ChangeZoom(float delta);
    /// Where a marker stands on the panel, from its offset to the reference. Holds the zoom within its bounds.
    virtual Vec2 CalculatePosition(const MapMarker& marker);

    float Zoom() const { return m_zoom; }
    const std::vector<Handle<MapMarker>>& Markers() const { return m_markers; }
    MapMarker* ReferenceMarker() const { return m_referenceMarker.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override { Step(); }
    virtual void Step();
    /// The panel's offset of a marker, before any edge.
    Vec2 Offset(const MapMarker& marker);
    void TurnMarker(MapMarker& marker) const;

    Handle<RectTransform> m_rectTransform;
    Handle<SceneObject> m_markersTransform;
    Handle<MapObject> m_referenceObject;
    std::vector<Handle<MapObject>> m_objects;
    std::shared_ptr<Template> m_markerPrefab;
    Handle<MapMarker> m_referenceMarker;
    std::vector<Handle<MapMarker>> m_markers;
    MapType m_type = MapType::Map3D;
    Vec2 m_worldSize{5, 5};   ///< World units across the panel at zoom 1.
    float m_markerSize = 20;  ///< Canvas units.
    float m_minZoom = 1;      ///< A factor on the world's size across the panel.
    float m_maxZoom = 2;      ///< A factor on the world's size across the panel.
    float m_zoom = 1;         ///< A factor on the world's size across the panel, between the two above.
};

/// A map that turns with the reference, moves its picture under it and keeps its markers inside its edge.
class Minimap final : public Map {
public:
    /// The offset held inside a circle of radius `radius`, and pushed out to 1 when it is nearer but not on top.
    static Vec2 InsideCircle(Vec2 offset, float radius);

    void Describe(Fields& fields) override;
    Vec2 CalculatePosition(const MapMarker& marker) override;

private:
    void Step() override;

    MapColliderType m_mapCollider = MapColliderType::None;
    bool m_rotateMap = true;
    std::shared_ptr<Material> m_minimapMaterial;
    Handle<SceneObject> m_imageTransform;
    Handle<SceneObject> m_minmapImage;
};

}  // namespace Orv::Tamric
