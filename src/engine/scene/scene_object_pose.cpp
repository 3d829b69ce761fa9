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

void SceneObject::MarkFreshMoved() {
    m_isPoseStale = true;
    for (const auto& child : m_children) child->MarkMoved();
    if (!m_isPoseWatched) return;
    for (const auto& component : m_components) component->OnMoved();
}

void SceneObject::RefreshPose() const {
    const glm::mat3 basis = glm::mat3_cast(m_localRotation);
    Vec3 x = basis[0];
    Vec3 y = basis[1];
    Vec3 z = basis[2];
    // Most objects have a scale of one, which leaves the axes as they are.
    if (m_localScale != Vec3(1)) {
        x *= m_localScale.x;
        y *= m_localScale.y;
        z *= m_localScale.z;
    }
    const Vec3& at = m_localPosition;
    if (!m_parent) {
        m_localToWorld = Mat4(Vec4(x, 0), Vec4(y, 0), Vec4(z, 0), Vec4(at, 1));
        m_rotation = m_localRotation;
    } else {
        // The parent's matrix times the local one, each sum in the order of the full product, so that the pose is the same to
        // the last bit; the local matrix's last row is 0, 0, 0, 1, so the terms that it multiplies by zero are one and the same,
        // and the one that it multiplies by one is the parent's column itself.
        const Mat4& parent = m_parent->LocalToWorld();
        const Vec4 none = parent[3] * 0.0f;
        m_localToWorld[0] = parent[0] * x.x + parent[1] * x.y + parent[2] * x.z + none;
        m_localToWorld[1] = parent[0] * y.x + parent[1] * y.y + parent[2] * y.z + none;
        m_localToWorld[2] = parent[0] * z.x + parent[1] * z.y + parent[2] * z.z + none;
        m_localToWorld[3] = parent[0] * at.x + parent[1] * at.y + parent[2] * at.z + parent[3];
        m_rotation = m_parent->m_rotation * m_localRotation;
    }
    m_isPoseStale = false;
    ++m_poseVersion;
}

Vec3 SceneObject::PositionOnce() const {
    if (!m_isPoseStale || !m_parent) return Position();
    // The last column of the product in `RefreshPose`, term for term.
    const Mat4& parent = m_parent->LocalToWorld();
    const Vec3& at = m_localPosition;
    return Vec3(parent[0] * at.x + parent[1] * at.y + parent[2] * at.z + parent[3]);
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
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
