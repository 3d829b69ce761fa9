#include "engine/scene/component.h"

namespace Engine {

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_localPosition, position) != m_localPosition) MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (rotation == m_localRotation) return;
    m_localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_localScale, scale) != m_localScale) MarkMoved();
}

void SceneObject::MarkMoved() {
    if (std::exchange(m_isPoseStale, true)) return;
    for (const auto& child : m_children) child->MarkMoved();
    if (!m_isPoseWatched) return;
    for (const auto& component : m_components) component->OnMoved();
}

void SceneObject::RefreshPose() const {
    const glm::mat3 basis = glm::mat3_cast(m_localRotation);
    const Mat4 local(Vec4(basis[0] * m_localScale.x, 0), Vec4(basis[1] * m_localScale.y, 0), Vec4(basis[2] * m_localScale.z, 0),
                     Vec4(m_localPosition, 1));
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_rotation = m_parent ? m_parent->m_rotation * m_localRotation : m_localRotation;
    m_isPoseStale = false;
    ++m_poseVersion;
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Quat SceneObject::Rotation() const {
    if (m_isPoseStale) RefreshPose();
    return m_rotation;
}

std::uint32_t SceneObject::PoseVersion() const {
    if (m_isPoseStale) RefreshPose();
    return m_poseVersion;
}

Vec3 SceneObject::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(Parent() ? m_parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    const glm::mat3 basis(LocalToWorld());
    return glm::determinant(basis) == 0 ? Vec3(0) : glm::inverse(basis) * (world - Position());
}

Vec3 SceneObject::InverseTransformDirection(const Vec3& world) const {
    return glm::conjugate(Rotation()) * world;
}

}  // namespace Engine
