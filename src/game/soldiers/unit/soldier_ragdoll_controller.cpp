#include "game/soldiers/unit/soldier_ragdoll_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/rigid_body.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/soldiers/animation/camera_sight.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "game/soldiers/assets/skin_builder.h"

namespace Orv {
namespace {

const Vec3 kParkingPlace{-900};        ///< Metres.
constexpr float kCheckSeconds = 0.2f;  ///< Seconds of game time between looks at a body.
constexpr int kChecksToSettle = 3;     ///< Still for this many checks in a row: the simulation itself waits two seconds.
constexpr int kLongestFall = 25;       ///< Checks, after which a body that barely moves is set down too.
constexpr int kChecksToFall = 5;       ///< Enough for a body to reach the ground.
constexpr float kStillSpeed = 0.5f;    ///< Metres a second.
constexpr float kStillSpin = 2;        ///< Radians a second.
constexpr float kSlowSpeed = 1.5f;     ///< Metres a second, after the longest fall or out of view.
constexpr float kBodyReach = 2;        ///< Metres from the hips within which the limbs and the shadow of a fall lie.
constexpr float kFarthestFall = 90;    ///< Metres beyond which a falling body is a few pixels tall.

}  // namespace

void SoldierRagdollController::Describe(Fields& fields) {
    fields.Required("root", m_root);
    fields.Required("skinBuilder", m_skinBuilder);
}

void SoldierRagdollController::Inject(Container& services) {
    m_mainCamera = services.TryGet<IMainCamera>();
}

void SoldierRagdollController::Prepare() {
    for (SceneObject* bone : m_root->Subtree()) m_ragdollTransforms.emplace_back(bone);
    m_modelRigidbodies = m_root->GetComponentsInChildren<RigidBody>();
}

void SoldierRagdollController::SetSkin(const SkinnedMeshRenderer& skin) {
    m_skinBuilder->Skin(skin);
}

void SoldierRagdollController::SetPose(const SoldierModelController& model) {
    Owner().SetPose(model.Owner().Position(), model.Owner().Rotation());
    for (const auto& bone : m_ragdollTransforms) {
        const SceneObject* source = model.ThirdLookSkinBuilder().GetBone(NameHash(bone->Name()));
        if (source) bone->SetPose(source->Position(), source->Rotation());
    }
}

void SoldierRagdollController::Test(const SceneObject& target) {
    if (const auto* model = target.GetComponentInChildren<SoldierModelController>()) SetPose(*model);
}

void SoldierRagdollController::SetActive(bool isActive) {
    for (const auto& body : m_modelRigidbodies) {
        body->SetIsKinematic(!isActive);
        body->SetDetectsCollisions(isActive);
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    m_settling.Stop();
    m_stillChecks = m_checks = 0;
    if (isActive) m_settling = Every(*this, kCheckSeconds, [this] { SettleIfStill(); });
    if (!isActive) Owner().SetPosition(kParkingPlace);
    Owner().SetActive(isActive);
}

bool SoldierRagdollController::IsInView() const {
    return IsInSight(m_mainCamera, m_root->Position(), kBodyReach, kFarthestFall);
}

void SoldierRagdollController::SettleIfStill() {
    // Out of view a body that has had time to fall is set down at its first slow look: nobody sees it settle.
    const bool isUnseen = ++m_checks >= kChecksToFall && !IsInView();
    const bool isSlowEnough = m_checks >= kLongestFall || isUnseen;
    const bool isStill = std::ranges::all_of(m_modelRigidbodies, [&](const Handle<RigidBody>& body) {
        const float speed = Length(body->Velocity());
        return isSlowEnough ? speed < kSlowSpeed : speed < kStillSpeed && Length(body->AngularVelocity()) < kStillSpin;
    });
    m_stillChecks = isStill ? m_stillChecks + 1 : 0;
    if (m_stillChecks < kChecksToSettle && !(isSlowEnough && isStill)) return;
    m_settling.Stop();
    for (const auto& body : m_modelRigidbodies) body->Sleep();
}

}  // namespace Orv
