/*
 * Draws a node with a line that ends on a point of a 3D model. SetTentacle hands over the point
 * and shifts it, and OnViewClose shifts it back. In between, each late frame projects the point to
 * the canvas and stretches and turns the line to meet it. ToggleTentacle only plays the showing
 * and hiding animations; the line is computed whether or not it is visible.
 */
#include "game/hangar/equipment/item_weapon_upgrade.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/view/hangar_camera_controller.h"

namespace Orv {
namespace {

const Vec2 kTopTentacleStart{0, -85};  ///< Canvas units from the node's anchor.
constexpr float kShortestLine = 1e-15f;

}  // namespace

void ItemWeaponUpgrade::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("notificationParent", m_notificationParent);
}

void ItemWeaponUpgrade::Inject(Container& services) {
    BKController::Inject(services);
    m_ui = &services.Get<IUI>();
    services.Fill(m_world);
}

void ItemWeaponUpgrade::OnStart() {
    // Without a parent of its own in the fields, the notification goes under the node itself.
    m_notification = AddChild(KelItem::Notification, m_notificationParent ? m_notificationParent : Handle(Owner()));
}

void ItemWeaponUpgrade::SetTentacle(SceneObject& point, const Vec3& offset) {
    m_tentaclePoint = point;
    m_tentacleOffset = offset;
    // The shift is added to where the point stands now, so call this once per opening: a second
    // call would overwrite the offset that OnViewClose needs to undo the first.
    point.SetLocalPosition(point.LocalPosition() + offset);
}

void ItemWeaponUpgrade::OnViewClose() {
    BKController::OnViewClose();
    if (m_tentaclePoint) m_tentaclePoint->SetLocalPosition(m_tentaclePoint->LocalPosition() - m_tentacleOffset);
    // Zeroed so that closing again does not subtract the offset twice.
    m_tentacleOffset = Vec3(0);
}

void ItemWeaponUpgrade::SetTopStyle() {
    if (KelWidget* plate = GetWidget("BgrUp")) {
        RectTransform& rect = plate->Rect();
        // Both vertical anchors go to the parent's lower edge and the pivot to the plate's upper
        // edge; the horizontal values stay as they were.
        rect.SetAnchorMin({rect.AnchorMin().x, 0});
        rect.SetAnchorMax({rect.AnchorMax().x, 0});
        rect.SetPivot({rect.Pivot().x, 1});
    }
    if (KelWidget* start = GetWidget("TenticleStart")) start->SetPos(kTopTentacleStart);
}

void ItemWeaponUpgrade::ToggleTentacle(bool on) {
    // The window calls this every frame, and without the test the animation would start over each
    // time.
    if (on == m_tentacleVisible) return;
    m_tentacleVisible = on;
    View().PlayAnimation(on ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
}

void ItemWeaponUpgrade::OnLateFrame() {
    if (m_tentaclePoint) DrawLine();
}

void ItemWeaponUpgrade::DrawLine() {
    // The camera is looked up once and kept. Until it exists no line is drawn, and the next frame
    // tries again.
    if (!m_camera) {
        HangarCameraController* hangarCamera = m_world->FindComponent<HangarCameraController>();
        if (!hangarCamera) return;
        m_camera = hangarCamera->Camera();
    }
    KelWidget* end = GetWidget("TenticleEnd");
    KelWidget* start = GetWidget("TenticleStart");
    KelWidget* line = GetWidget("Line");
    if (!end || !start || !line) return;

    const Vec2 half = glm::floor(m_ui->CanvasRect().Size() / 2.f);
    // Pixels become canvas units, then are measured from the canvas centre and from the node.
    // Pixel (2400, 1200) at coefficient 0.5 is (1200, 600); less the half (960, 540) that is (240,
    // 60), and for a node at (100, -200) the end lands at (140, 260).
    const Vec2 screen = Vec2(m_camera->WorldToScreenPoint(m_tentaclePoint->Position())) * m_ui->CanvasCoefficient();
    end->SetPos((screen - half) - View().GetScreenPosition());

    const Vec2 d = end->Position() - start->Position();
    // For d = (30, 40) the line becomes 50 long and is turned by about 53 degrees. Its thickness
    // is kept.
    const float length = glm::length(d);
    line->SetSize({length, line->Size().y});
    // Two ends that coincide give no direction, so the angle is set to 0.
    const float angle = length < kShortestLine ? 0 : glm::degrees(std::atan2(d.y, d.x));
    line->SetRot({0, 0, angle});
}

}  // namespace Orv
