/*
 * The owner writes its object's pose to the stream; the others queue the poses they read, and each
 * frame place the object between the two records around a moment slightly in the past.
 */
#include "engine/rooms/transform_smoother.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxPoses = 64;
constexpr float kLeastRecordsBehind = 2;

}  // namespace

void TransformSmoother::Describe(Fields& fields) {
    fields.Optional("backTime", m_backTime);
    fields.Optional("jumpDistance", m_jumpDistance);
}

void TransformSmoother::OnCreated() {
    m_view = GetComponent<NetworkView>();
}

void TransformSmoother::OnWriteStream(ValueList& stream) {
    stream = {Owner().Position(), Owner().Rotation()};
}

void TransformSmoother::OnReadStream(StreamReader& stream) {
    const Pose pose{stream.SentAt(), stream.Read<Vec3>(), stream.Read<Quat>()};
    // A NaN or an infinity in any component makes the sum non-finite, so one test covers both
    // values.
    if (!std::isfinite(SqrLength(pose.position) + glm::dot(pose.rotation, pose.rotation))) return;
    // Dropping late and repeated records keeps the times rising, so `span` in `OnFrame` is never
    // zero.
    if (!m_poses.empty() && MillisecondsBetween(m_poses.back().time, pose.time) <= 0) return;
    if (m_poses.size() == kMaxPoses) m_poses.pop_front();
    m_poses.push_back({pose.time, pose.position, Normalized(pose.rotation)});
}

void TransformSmoother::OnFrame() {
    m_velocity = Vec3(0);
    if (m_poses.empty()) return;
    if (m_view->IsMine()) return m_poses.clear();

    const std::int32_t now = m_view->Client().ServiceTime();
    // At 10 records a second two of them take 0.2 s, which outweighs a back time of 0.15 s.
    const float backTime =
        std::max(m_backTime, kLeastRecordsBehind / static_cast<float>(m_view->Client().Objects().StreamRate()));
    const auto playedPast = [&](const Pose& pose) {
        return static_cast<float>(MillisecondsBetween(pose.time, now)) / 1000 - backTime;
    };
    while (m_poses.size() > 1 && playedPast(m_poses[1]) >= 0) m_poses.pop_front();

    const Pose& from = m_poses.front();
    // The object holds still at `from`, with zero velocity; after a jump the loop above drops
    // `from` once playback reaches the next record.
    if (m_poses.size() == 1 || playedPast(from) < 0 || Distance(from.position, m_poses[1].position) > m_jumpDistance) {
        return Owner().SetPose(from.position, from.rotation);
    }
    const Pose& to = m_poses[1];
    const float span = static_cast<float>(MillisecondsBetween(from.time, to.time)) / 1000;
    // With records at 1000 and 1100 ms, `now` at 1200 and 0.15 s behind, this is 0.05 / 0.1 = 0.5.
    const float phase = playedPast(from) / span;
    m_velocity = (to.position - from.position) / span;
    Owner().SetPose(Lerp(from.position, to.position, phase), Slerp(from.rotation, to.rotation, phase));
}

}  // namespace Engine
