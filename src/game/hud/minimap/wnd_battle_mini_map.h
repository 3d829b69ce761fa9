#pragma once

#include "game/contracts/game_data/i_map_entity.h"
#include "game/hud/indicators/marker_pool.h"
#include "game/hud/minimap/minimap_markers.h"
#include "game/hud/minimap/minimap_state.h"

namespace Engine {
class CanvasSystem;
class Input;
class World;
}  // namespace Engine

namespace Orv {

class IBaseDispatcher;
class ISceneManager;

/// The minimap. Its picture is moved by the four parameters of the map's material, and its markers by `MinimapState`.
class WndBattleMiniMap final : public HudController, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// Null when the indicator has none.
    UnitMapMarker* MarkerOf(const Handle<IIndicator>& indicator) const;
    /// The seconds that a lost enemy stays before it fades.
    float GetDisplayingTime(IndicationReason reason) const;

    void ToggleMapMode();
    void SetRotableMap(bool isRotating);
    void SetMapAutoScaling(bool isAutoScaled) { m_isAutoScaledMap = isAutoScaled; }
    void SetPlayerInTheCenter(bool isInCenter);
    void ChangeMapRectSize(int percent);
    void ChangeMapTransparency(int percent) const;
    void ChangeMapScale(int percent);
    void ChangeIndicatorsSize(int percent);

private:
    /// A marker in use.
    struct Entry {
        Handle<UnitMapMarker> marker;
        bool isFading = false;
    };

    void Init() override;
    void OnFrame() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;

    bool TakePicture();
    bool Measure();
    Vec2 ScaleAt(Vec2 size, float tiling) const;
    void PlaceOwnMarker() const;
    void ShowMode() const;
    void FollowPlayer(const IUnitBehaviour& player);
    void ZoomBySpeed(const IUnitBehaviour& player);
    void TweenPanel(Vec2 size);
    /// Sizes the expanded map for the minimap's present scale.
    void FitExpandedMap();
    /// Where the panel of this size goes, from the minimap's top left corner.
    Vec2 PanelPlace(Vec2 size) const;

    void Refresh();
    void AddIndicator(const Handle<IIndicator>& indicator);
    void RemoveIndicator(const Handle<IIndicator>& indicator);
    void Release(const Handle<IIndicator>& indicator);
    void UpdateMarkers();

    float m_updateFrequency = 10;     ///< Of the markers, a second.
    float m_expandedMapSize = 0.95f;  ///< A share of the screen's height.
    bool m_isRotationMap = true;
    bool m_isAutoScaledMap = false;
    bool m_isPlayerInCenter = true;
    float m_xOffsetPercent = 0.25f;  ///< Otherwise the own marker is this share of the width from the right edge.
    Handle<BKController> m_panelMinimap;
    Handle<Image> m_backgroundImage;
    Handle<SceneObject> m_markers;
    int m_startIndicatorCount = 9;
    Handle<SceneObject> m_settingsButton;
    Handle<SceneObject> m_tasksButton;
    float m_maxMapTiling = 0.75f;     ///< The bounds of the share of the top speed that zooms the map out.
    float m_minMapTiling = 0;         ///< A share of the map's picture, like `m_maxMapTiling`.
    float m_displayTimeByAim = 4;     ///< Seconds, like the next two.
    float m_displayTimeByListen = 2;  ///< Seconds.
    float m_fadingTime = 3;           ///< Seconds.

    std::shared_ptr<Material> m_material;  ///< Null when the map has no picture.
    MinimapLayout m_layout;
    Vec2 m_textureSize{0};         ///< Pixels.
    float m_expandedTiling = 0;    ///< The share of the map's picture that the expanded map shows.
    float m_tiling = 0;            ///< The folded one, as the speed has changed it.
    float m_maxSpeedSquared = 0;   ///< Square metres a second squared: the unit's top speed, squared.
    float m_nextMarkerUpdate = 0;  ///< Game time.
    bool m_isRightInitialized = false;

    MarkerPool<UnitMapMarker> m_ownMarkers;
    MarkerPool<UnitMapMarker> m_unitMarkers;
    OrderedMap<Handle<IIndicator>, Entry> m_items;
    Handle<UnitMapMarker> m_mineIndicator;

    MinimapState* m_map = nullptr;
    World* m_world = nullptr;
    Engine::Input* m_keys = nullptr;
    CanvasSystem* m_canvas = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IBaseDispatcher* m_baseDispatcher = nullptr;
};

}  // namespace Orv
