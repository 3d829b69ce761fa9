#include "game/soldiers/unit/soldier_ragdoll_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/rigid_body.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "game/soldiers/assets/skin_builder.h"

namespace Orv {
namespace {

const Vec3 kParkingPlace{-900};  ///< Metres.

}  // namespace

void SoldierRagdollController::Describe(Fields& fields) {
    fields.Required("root", m_root);
    fields.Required("skinBuilder", m_skinBuilder);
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
    if (!isActive) Owner().SetPosition(kParkingPlace);
    Owner().SetActive(isActive);
}

}  // namespace Orv
