/*
 * Holds the look mode and passes it on to the two models, so that one is drawn and the other
 * hidden. Initialize prepares both models, measures the third-person one and then sets the first
 * mode, and SetModelLookMode announces each mode on the soldier's broker. Each late frame the aim
 * point is moved ahead of the vertical rotation transform.
 */
#include "game/soldiers/animation/soldier_model_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {
namespace {

constexpr float kAimPointDistance = 3;  ///< Metres.

// Joins the world bounds of the renderers, inactive ones included, and of the colliders. While the
// box has no size, the next part replaces it; otherwise the result would stretch to wherever the
// empty box lies.
Bounds Measure(SceneObject& model) {
    Bounds all;
    const auto add = [&all](const Bounds& part) {
        if (all.Size() == Vec3(0)) all = part;
        all.Encapsulate(part);
    };
    for (const auto& renderer : model.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) add(renderer->WorldBounds());
    for (const auto& collider : model.GetComponentsInChildren<Collider>()) add(collider->WorldBounds());
    return all;
}

}  // namespace

void SoldierModelController::Describe(Fields& fields) {
    fields.Required("firstLookTransform", m_firstLookTransform);
    fields.Required("firstLookRoot", m_firstLookRoot);
    fields.Required("verticalRotationTransform", m_verticalRotationTransform);
    fields.Required("aimPoint", m_aimPoint);
    fields.Required("firstLookModel", m_firstLookModel);
    fields.Required("thirdLookModel", m_thirdLookModel);
    fields.Required("sittingCurve", m_sittingCurve);
}

void SoldierModelController::ApplySkin(const SkinnedMeshRenderer& firstLookSkin, const SkinnedMeshRenderer& thirdLookSkin) {
    m_firstLookModel->ApplySkin(firstLookSkin);
    m_thirdLookModel->ApplySkin(thirdLookSkin);
}

// The context is stored first so that SetModelLookMode can publish the starting mode. The pitch
// left by the previous soldier is cleared before the model is measured. The bounds are taken once,
// here, and do not follow the model afterwards.
void SoldierModelController::Initialize(UnitContext& unitContext, ModelLookModeType lookModeType) {
    m_unitContext = unitContext;
    m_verticalRotationTransform->SetLocalEulerAngles(Vec3(0));
    m_firstLookModel->Initialize();
    m_thirdLookModel->Initialize();
    m_boundsModel = Measure(m_thirdLookModel->Owner());
    SetModelLookMode(lookModeType);
}

void SoldierModelController::SetModelLookMode(ModelLookModeType mode) {
    // Checked before anything changes, so a bad value leaves the mode and both models as they
    // were.
    if (!IsDefined(mode)) throw std::out_of_range(fmt::format("There is no look mode {}", mode));
    m_lookMode = mode;
    m_firstLookModel->SetIsEnabled(mode == ModelLookModeType::FirstLook);
    m_thirdLookModel->SetIsEnabled(mode == ModelLookModeType::ThirdLook);
    // Sent after both models have switched, so listeners find the new state. Before Initialize
    // there may be no context, and the mode then changes silently.
    if (m_unitContext) m_unitContext->MessageBroker().Publish(LookModeChangedSignal{mode});
}

SoldierModel& SoldierModelController::CurrentSoldierModel() const {
    return m_lookMode == ModelLookModeType::FirstLook ? FirstLookModel() : ThirdLookModel();
}

void SoldierModelController::OnLateFrame() {
    m_aimPoint->SetPosition(m_verticalRotationTransform->TransformPoint(kForward * kAimPointDistance));
}

}  // namespace Orv
