/*
 * Frames the locked target on the screen with a rectangle and corner marks. Changes of the
 * camera's point drive it: UpdateLockedTarget reads the target from the BattleDataContainer,
 * projects its bounds through the main camera, then places and sizes the rectangle. The marks get
 * their size from that rectangle, within the limits of m_cornersSize, and their colour from the
 * current sight, which OnStart or a SetAimer event supplies.
 */
#include "game/hud/sight/item_battle_target_lock.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/aiming/i_sight.h"
#include "game/combat/aiming/set_aimer_event.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/vehicles/vehicle_controller.h"

namespace Orv {
namespace {

/// In the world: a vehicle's aim colliders together, or its body's mesh when no collider lies under its body and turret, as
/// for a soldier.
Bounds AimBoundsOf(const IUnitBehaviour& unit) {
    if (const auto* vehicle = dynamic_cast<const VehicleController*>(&unit)) {
        if (const Bounds colliders = vehicle->GetEntireAimBounds(); colliders.extents != Vec3(0)) return colliders;
    }
    // The mesh's bounds are in the body's own space, so they are transformed to match the world
    // bounds returned above.
    return unit.BodyMeshBounds().Transformed(unit.Body().LocalToWorld());
}

}  // namespace

ItemBattleTargetLock::ScreenRect ItemBattleTargetLock::GetScreenRect(const Bounds& bounds, const Engine::Camera& camera,
                                                                     float canvasCoefficient) {
    // Starts inverted, so that the first projected corner sets both limits.
    Vec2 low{kInfinity}, high{-kInfinity};
    for (int corner = 0; corner < 8; ++corner) {
        // The counter's three low bits pick the signs of x, y and z: corner 5 is binary 101 and
        // gives (1, -1, 1). All eight corners are projected, because which of them lie outermost
        // on the screen depends on the view.
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vec3 screen = camera.WorldToScreenPoint(bounds.center + bounds.extents * sign);
        const Vec2 point = Vec2(screen) * canvasCoefficient;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

// Half the shorter side is the largest size at which two marks on that side do not overlap: 80 by
// 200 gives 40, before the limits are applied. The clamper is passed by value, so the caller's own
// current size does not change here.
float ItemBattleTargetLock::CornerSizeFor(Vec2 rectSize, Clamper cornersSize) {
    cornersSize.SetCurrent(std::min(rectSize.x, rectSize.y) / 2);
    return cornersSize.Clamp().Current();
}

void ItemBattleTargetLock::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("targetRectTransform", m_targetRectTransform);
    fields.Required("corners", m_corners);
}

void ItemBattleTargetLock::Inject(Container& services) {
    BKController::Inject(services);
    m_mainCamera = services.TryGet<IMainCamera>();
    m_battleController = services.TryGet<IBattleController>();
    m_battleDataContainer = services.TryGet<BattleDataContainer>();
    m_ui = services.TryGet<IUI>();
}

void ItemBattleTargetLock::Init() {
    if (m_battleDataContainer) m_battleDataContainer->CameraPointChangedAction.Subscribe(*this, [this] { UpdateLockedTarget(); });
    m_targetRectTransform->Owner().SetActive(false);
    m_cornersImages.clear();
    // A corner without an Image leaves an empty entry, which SetCornersColor skips.
    for (const auto& corner : m_corners) m_cornersImages.emplace_back(corner->Owner().GetComponent<Image>());
}

void ItemBattleTargetLock::OnStart() {
    BKController::OnStart();
    // Picks up the sight of a unit that is already there at the start; a later change arrives
    // through SetAimer.
    if (m_battleController && m_battleController->CurrentUnit()) m_sight = m_battleController->CurrentUnit()->Aimer();
}

void ItemBattleTargetLock::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::SetAimer) m_sight = UnpackEvent<SetAimerEvent>(param).sight;
}

bool ItemBattleTargetLock::IsShown() const {
    return m_targetRectTransform->Owner().IsActive();
}

void ItemBattleTargetLock::UpdateLockedTarget() {
    IUnitBehaviour* target = m_battleDataContainer ? m_battleDataContainer->Target().Get() : nullptr;
    m_targetRectTransform->Owner().SetActive(target != nullptr && m_mainCamera);
    if (target && m_mainCamera) {
        const ScreenRect rect = GetScreenRect(AimBoundsOf(*target), m_mainCamera->Camera(), m_ui->CanvasCoefficient());
        m_targetRectTransform->SetAnchoredPosition(rect.min);
        m_targetRectTransform->SetSizeDelta(rect.size);
        // The old size is kept for comparison, so the marks are resized only when the clamped size
        // differs, and not while the target's size changes beyond a limit.
        const float before = m_cornersSize.Current();
        m_cornersSize.SetCurrent(CornerSizeFor(rect.size, m_cornersSize));
        if (m_cornersSize.Current() != before) SetCornersSize(ToInt(m_cornersSize.Current()));
    }
    // This stands outside the target's branch, so the colour follows the sight even with no target
    // locked. Once the battle has ended, the last colour stays.
    if (m_sight && !m_mainData->State().battleEnded) SetCornersColor(m_sight->ColorSight());
}

void ItemBattleTargetLock::SetCornersSize(int size) {
    for (const auto& corner : m_corners) corner->SetSizeDelta(Vec2(static_cast<float>(size)));
}

void ItemBattleTargetLock::SetCornersColor(Color color) {
    for (const auto& image : m_cornersImages) {
        if (image) image->SetColor(color);
    }
}

}  // namespace Orv
