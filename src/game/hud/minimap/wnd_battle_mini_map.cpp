/*
 * Runs the battle minimap, which is either folded into a small panel or expanded over the screen.
 * Init takes the map's picture and material, measures the scale of both modes and only then raises
 * the flag that lets frames and mode changes through. While folded, the picture follows the living
 * player each frame, but the markers are updated at their own, slower rate. Mode, sizes and scales
 * are kept in the shared MinimapState, so they must be written before the markers are refreshed. A
 * mode change redraws the material at once and tweens the panel to its new size and place.
 */
#include "game/hud/minimap/wnd_battle_mini_map.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr float kModeChangeTime = 0.2f;  ///< Seconds.
constexpr float kScreenMargin = 32;      ///< Canvas units that the expanded map keeps from the screen's edges.
constexpr int kSettingsButton = 1;
constexpr int kTasksButton = 2;

float Share(int percent) {
    return static_cast<float>(percent) / 100;
}

/// The panel hangs from its parent's top left corner.
Vec2 PanelPosition(Vec2 size) {
    // Half the size to the right and half of it down: a panel of 200 by 100 goes to (100, -50).
    return {size.x / 2, -size.y / 2};
}

}  // namespace

void WndBattleMiniMap::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("updateFrequency", m_updateFrequency);
    fields.Optional("expandedMapSize", m_expandedMapSize);
    fields.Optional("isRotationMap", m_isRotationMap);
    fields.Optional("isAutoScaledMap", m_isAutoScaledMap);
    fields.Optional("isPlayerInCenter", m_isPlayerInCenter);
    fields.Optional("xOffsetPercent", m_xOffsetPercent);
    fields.Required("panelMinimap", m_panelMinimap);
    fields.Required("backgroundImage", m_backgroundImage);
    fields.Required("markers", m_markers);
    fields.Optional("startIndicatorCount", m_startIndicatorCount);
    fields.Required("settingsButton", m_settingsButton);
    fields.Required("tasksButton", m_tasksButton);
    fields.Optional("maxMapTiling", m_maxMapTiling);
    fields.Optional("minMapTiling", m_minMapTiling);
    fields.Optional("displayTimeByAim", m_displayTimeByAim);
    fields.Optional("displayTimeByListen", m_displayTimeByListen);
    fields.Optional("fadingTime", m_fadingTime);
}

void WndBattleMiniMap::Inject(Container& services) {
    HudController::Inject(services);
    services.Fill(m_sceneManager);
    // The dispatcher is optional, so Init checks the pointer before it subscribes.
    m_baseDispatcher = services.TryGet<IBaseDispatcher>();
    m_map = &services.Get<MinimapState>();
    m_world = &services.Get<World>();
    m_keys = &services.Get<Engine::Input>();
    // The canvas is bound in no container: the world that draws it keeps it.
    m_canvas = &m_world->Get<CanvasSystem>();
}

void WndBattleMiniMap::Init() {
    // Without a picture the initialized flag stays false, so OnFrame and ToggleMapMode return
    // early and no marker pool is set up.
    if (!TakePicture()) return Log::Error("Отсутствует текстура миникарты или материал.");
    m_unitMarkers = {KelItem::BattleMapIndicatorAnyUnit, *m_panelMinimap, *m_markers, m_startIndicatorCount};
    m_ownMarkers = {KelItem::BattleMapIndicatorMineUnit, *m_panelMinimap, *m_markers, 1};
    m_map->mode = MiniMapMode::Folded;
    if (!Measure()) return Log::Error("Cant find corner objects for minimap. Disabling it...");

    // Kept squared so that ZoomBySpeed can compare it with a squared velocity and take no root.
    // With no own unit yet it stays 0, which ZoomBySpeed reads as standing still.
    if (IUnitBehaviour* unit = OwnUnit()) m_maxSpeedSquared = std::pow(unit->Settings()[Setting::MovingSpeed].Max(), 2.0f);
    // Must be raised before Refresh, because AddIndicator places a new marker at once only when
    // this flag is set.
    m_isRightInitialized = true;
    ShowMode();
    Refresh();
    if (m_baseDispatcher) m_baseDispatcher->AddSubscriber(*this);
}

bool WndBattleMiniMap::TakePicture() {
    const auto map = m_sceneManager->CurrentMap();
    const auto texture = map->MinimapTexture();
    // Stays null when the map has no texture, even if it has a material; the other methods take a
    // null material as the sign that there is no map to draw.
    m_material = texture ? map->MinimapMaterial() : nullptr;
    if (!m_material) {
        m_backgroundImage->SetAlpha(0);
        return false;
    }
    m_backgroundImage->SetMaterial(m_material);
    m_textureSize = {texture->Width(), texture->Height()};
    m_layout = map->Minimap();
    m_tiling = m_layout.foldedTiling;
    return true;
}

bool WndBattleMiniMap::Measure() {
    // In canvas units, so that the expanded map fits a screen of any number of pixels.
    const float side = m_expandedMapSize * m_pages->ReferencedResolution().y;
    // The black border lies on both sides of the picture, so it is taken off twice. A side of 950
    // with a texture 2048 wide and borders of 24 gives 950 / 2000 = 0.475.
    m_expandedTiling = side / (m_textureSize.x - 2 * m_layout.blackFields.x);
    m_map->folded.size = m_backgroundImage->Rect().Size();
    m_map->expanded.size = Vec2(side);
    // Needs the folded size set above, and ShowMode later reads the position that it stores.
    PlaceOwnMarker();

    m_map->realMapCornerTR = m_world->FindObject("MapCornerTR");
    if (!m_map->realMapCornerTR || !m_world->FindObject("MapCornerBL")) return false;
    // The live scale starts equal to the folded one; ZoomBySpeed changes only the live one
    // afterwards. ScaleAt reads the top right corner, so the check above has to come first.
    m_map->currentMapScales = m_map->folded.scale = ScaleAt(m_map->folded.size, m_layout.foldedTiling);
    m_map->expanded.scale = ScaleAt(m_map->expanded.size, m_expandedTiling);
    return true;
}

// Canvas units for one world unit. A side of 204.8 with borders of 24 in a texture of 2048 leaves
// 200 of picture; at a tiling of 0.5 and a corner 500 from the origin the scale is 200 * 0.5 / 500
// = 0.2. The corner's coordinates must not be 0, and their sign is dropped.
Vec2 WndBattleMiniMap::ScaleAt(Vec2 size, float tiling) const {
    const Vec2 pictured = size - size * 2.0f * m_layout.blackFields / m_textureSize;
    return glm::abs(pictured * tiling / OnGround(m_map->realMapCornerTR->LocalPosition()));
}

void WndBattleMiniMap::PlaceOwnMarker() const {
    // Counted back from the right and top edges, hence the minus. A folded map of 200 by 200 gives
    // (-100, -100) when centred and (-50, -100) with a share of 0.25.
    m_map->mineIndicatorPosition = -m_map->folded.size * Vec2(m_isPlayerInCenter ? 0.5f : m_xOffsetPercent, 0.5f);
}

void WndBattleMiniMap::ShowMode() const {
    const bool isFolded = m_map->IsFolded();
    m_settingsButton->SetActive(isFolded);
    m_tasksButton->SetActive(isFolded);
    // FollowPlayer may have left the markers' holder turned, and nothing turns it back while the
    // map is expanded.
    m_markers->SetLocalEulerAngles(Vec3(0));
    m_material->SetFloat("_Rotation", m_layout.correctRotation);
    m_material->SetFloat("_Tilling", isFolded ? m_layout.foldedTiling : m_expandedTiling);
    // The expanded picture stands still, so its move vector is set once here; the folded one is
    // rewritten by FollowPlayer.
    if (!isFolded) m_material->SetVector("_moveVector", m_layout.expandedMoveVector);

    Vec4 correction = isFolded ? m_layout.foldedCorrectPosition : m_layout.expandedCorrectPosition;
    // Dividing by the folded scale turns the marker's canvas offset into world units: -50 at a
    // scale of 0.2 shifts the picture by -250. PlaceOwnMarker and Measure must have run before
    // this.
    if (isFolded && !m_isPlayerInCenter) correction.x += m_map->mineIndicatorPosition.x / m_map->folded.scale.x;
    m_material->SetVector("_Correct_Position_Map", correction);
}

void WndBattleMiniMap::OnFrame() {
    const IUnitBehaviour* player = OwnUnit();
    if (!m_isRightInitialized || !player) return;
    if (m_keys->Actions().WasPressed(EnumName(ButtonKey::MiniMap))) ToggleMapMode();
    // After the player's death the picture stays where the last frame put it, while the markers
    // are still updated.
    if (m_map->IsFolded() && !player->IsDead()) FollowPlayer(*player);
    if (Time::Now() >= m_nextMarkerUpdate) UpdateMarkers();
}

void WndBattleMiniMap::FollowPlayer(const IUnitBehaviour& player) {
    m_material->SetVector("_moveVector", Vec4(OnGround(player.Body().Position()) * m_layout.correctPositionMultiplier, 0, 0));
    if (m_isAutoScaledMap) ZoomBySpeed(player);
    if (!m_isRotationMap) return;
    const float yaw = player.Body().EulerAngles().y;
    m_material->SetFloat("_Rotation", yaw + m_layout.correctRotation);
    m_markers->SetLocalEulerAngles({0, 0, yaw});
    // The own marker is updated in the same frame as the turn, without waiting for the next
    // UpdateMarkers.
    if (m_mineIndicator) m_mineIndicator->UpdateItemPosition();
}

void WndBattleMiniMap::ZoomBySpeed(const IUnitBehaviour& player) {
    // A ratio of squares, so the zoom grows slowly at first: half the top speed gives 0.25. The
    // test keeps an unknown top speed from dividing by zero.
    const float speedShare = m_maxSpeedSquared > 0 ? SqrLength(player.Velocity()) / m_maxSpeedSquared : 0;
    // The clamped share picks a point between the two tilings. With tilings of 0.2 and 0.6, full
    // speed is held to the default bound of 0.75 and gives 0.2 + 0.4 * 0.75 = 0.5.
    const float target =
        LerpUnclamped(m_layout.foldedTiling, m_expandedTiling, Clamp(speedShare, m_minMapTiling, m_maxMapTiling));
    // Closes a part of the gap equal to the frame's seconds, so a frame of 0.02 s covers 2% of it
    // and the zoom eases towards its target.
    m_tiling = Lerp(m_tiling, target, Time::Delta());
    m_material->SetFloat("_Tilling", m_tiling);
    // The markers' scale has to follow the picture's tiling, or they would drift off the places
    // that they mark.
    m_map->currentMapScales = ScaleAt(m_map->folded.size, m_tiling);
}

void WndBattleMiniMap::ToggleMapMode() {
    if (!m_isRightInitialized) return;
    // The mode changes first because ShowMode, PanelPlace and Current all depend on it. The
    // expanded size is then fitted before TweenPanel reads it.
    m_map->mode = m_map->IsFolded() ? MiniMapMode::Expanded : MiniMapMode::Folded;
    if (!m_map->IsFolded()) FitExpandedMap();
    ShowMode();
    if (m_mineIndicator) m_mineIndicator->Setup(KelParams::Empty());
    TweenPanel(m_map->Current().size);
    Refresh();
    UpdateMarkers();
}

void WndBattleMiniMap::FitExpandedMap() {
    // The player may have made the minimap larger, and the expanded map grows with it: its side is kept a share of the screen.
    const float scale = std::max(m_panelMinimap->Rect().ParentRect()->Owner().LocalScale().x, 0.01f);
    // Dividing by the holder's scale cancels the enlargement. With a reference height of 1080, a
    // share of 0.95 and a scale of 1.5, the size is 1026 / 1.5 = 684, which is drawn as 1026
    // again. The floor of 0.01 above keeps a zero scale from dividing.
    m_map->expanded.size = Vec2(m_expandedMapSize * m_pages->ReferencedResolution().y / scale);
    m_map->expanded.scale = ScaleAt(m_map->expanded.size, m_expandedTiling);
}

Vec2 WndBattleMiniMap::PanelPlace(Vec2 size) const {
    const Vec2 hanging = PanelPosition(size);
    if (m_map->IsFolded()) return hanging;
    // Wherever the minimap was put, the expanded map opens on the screen: it hangs from the minimap's top left corner, pushed
    // back from any edge that it would cross.
    const RectTransform& holder = *m_panelMinimap->Rect().ParentRect();
    const Engine::Rect frame = holder.ScreenRect();
    // A holder with no width gives no ratio of pixels to units, so the plain hanging place is
    // used.
    if (holder.Size().x <= 0) return hanging;
    // Screen pixels for one of the holder's own units; the holder's scale is already in it, which
    // is why the margin below divides that scale out again.
    const float pixels = frame.width / holder.Size().x;
    const float margin = kScreenMargin * pixels / std::max(holder.Owner().LocalScale().x, 0.01f);
    // Screen y grows upwards here, so the top edge is the frame's y plus its height.
    const Vec2 corner{frame.x, frame.y + frame.height};
    const Vec2 half = size * pixels / 2.0f + margin;
    const Vec2 screen = m_canvas->ScreenSize();
    Vec2 centre = corner + hanging * pixels;
    // Each axis is handled alone. On a screen 1000 wide, a half size of 300 with its margin keeps
    // the centre between 300 and 700. A half size of 500 or more cannot fit, so the panel is
    // centred at 500, which also keeps the clamp's lower bound from passing its upper one.
    for (int axis = 0; axis < 2; ++axis) {
        centre[axis] =
            half[axis] * 2 >= screen[axis] ? screen[axis] / 2 : Clamp(centre[axis], half[axis], screen[axis] - half[axis]);
    }
    // Back from screen pixels to the holder's units, measured from its top left corner as the
    // anchored position is.
    return (centre - corner) / pixels;
}

void WndBattleMiniMap::TweenPanel(Vec2 size) {
    RectTransform* panel = &m_panelMinimap->Rect();
    const Vec2 start = panel->SizeDelta();
    const Vec2 from = panel->AnchoredPosition();
    const Vec2 to = PanelPlace(size);
    // The position is worked out from the width reached so far, so one tween drives both and they
    // arrive together. From 200 to 1000, a width of 600 is progress 0.5. An unchanged width counts
    // as finished, since InverseLerp would have no range. The captures are copies because the
    // tween outlives this call.
    const auto resize = [panel, start, size, from, to](Vec2 value) {
        panel->SetSizeDelta(value);
        const float progress = Approximately(size.x, start.x) ? 1 : InverseLerp(start.x, size.x, value.x);
        panel->SetAnchoredPosition(Lerp(from, to, progress));
    };
    // A toggle in the middle of a tween drops the running one and carries on from the size and
    // place that the panel had reached.
    ClearTweens();
    AddTween(TweenService().To<Vec2>([panel] { return panel->SizeDelta(); }, resize, size, kModeChangeTime));
}

void WndBattleMiniMap::KelEventHandler(KelEvent e, const KelParams& param) {
    // Init returns before it sets up the marker pools when there is no material, so no indicator
    // may be added then.
    if (!m_material) return;
    const auto isForThisWindow = [&] {
        return std::ranges::count(UnpackEvent<IndicatorEvent>(param).windows, View().window) > 0;
    };
    switch (e) {
    // The minimap gives way to unit selection and comes back when that window closes, unless the
    // battle has ended by then.
    case KelEvent::WindowClosed:
        if (UnpackEvent<WindowClosedEvent>(param).window == KelWindow::UnitSelection && !m_mainData->State().battleEnded)
            View().Enable();
        return;
    case KelEvent::WindowOpened:
        if (UnpackEvent<WindowOpenedEvent>(param).window == KelWindow::UnitSelection) View().Disable();
        return;
    case KelEvent::AddIndicator:
        if (isForThisWindow()) Refresh();
        return;
    case KelEvent::RemoveUnitIndicator:
        if (isForThisWindow()) RemoveIndicator(UnpackEvent<IndicatorEvent>(param).indicator.Get());
        return;
    case KelEvent::UnitBattleGot: return Refresh();
    default: return;
    }
}

void WndBattleMiniMap::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Map) m_pages->Event(KelEvent::MiniMapClick, {KelWindow::BattleTasks});
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kSettingsButton) m_pages->Event(KelEvent::Button, PackEvent(ScreenKeyMessage{.key = ButtonKey::Settings}));
    if (e.Index() == kTasksButton) m_pages->Event(KelEvent::LayoutRequest, {KelWindow::BattleTasks});
}

void WndBattleMiniMap::SetRotableMap(bool isRotating) {
    m_isRotationMap = isRotating;
    if (m_material) m_material->SetFloat("_Rotation", 0);
}

void WndBattleMiniMap::SetPlayerInTheCenter(bool isInCenter) {
    // The exchange is tested last, so the new value is stored only on an initialized, folded map;
    // an unchanged value ends here too.
    if (!m_isRightInitialized || !m_map->IsFolded() || std::exchange(m_isPlayerInCenter, isInCenter) == isInCenter) return;
    PlaceOwnMarker();
    ShowMode();
    Refresh();
}

void WndBattleMiniMap::ChangeMapRectSize(int percent) {
    RectTransform& panel = m_panelMinimap->Rect();
    m_map->folded.size = panel.SizeDelta() * Share(percent);
    panel.SetSizeDelta(m_map->folded.size);
    panel.SetAnchoredPosition(PanelPosition(m_map->folded.size));
}

void WndBattleMiniMap::ChangeMapTransparency(int percent) const {
    m_backgroundImage->SetColor(Color::White().WithAlpha(Share(percent)));
}

void WndBattleMiniMap::ChangeMapScale(int percent) {
    // Multiplies the stored tiling, so calls build on one another: 200 and then 50 bring it back
    // to the start. Both scales and the own marker's place are then measured again.
    m_layout.foldedTiling *= Share(percent);
    if (m_isRightInitialized && Measure()) ShowMode();
}

void WndBattleMiniMap::ChangeIndicatorsSize(int percent) {
    m_map->ownMarkerSize *= Share(percent);
    m_map->unitMarkerSize *= Share(percent);
    Refresh();
}

}  // namespace Orv
