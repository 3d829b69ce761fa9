#pragma once

#include <deque>

#include "engine/rooms/network_view.h"

namespace Engine {

/// Carries its object's pose from the owner of the view beside it to the others, who play it back a little behind.
class TransformSmoother final : public Component, public StreamObserver {
public:
    void Describe(Fields& fields) override;

    /// Seconds behind the service time. The playback stays at least two records behind, or it would halt between them.
    float BackTime() const { return m_backTime; }
    void SetBackTime(float seconds) { m_backTime = seconds; }
    /// Of the playback, in metres a second; zero on the owner.
    const Vec3& Velocity() const { return m_velocity; }

    void OnWriteStream(ValueList& stream) override;
    void OnReadStream(StreamReader& stream) override;

private:
    /// Where the object was at one moment of the owner's clock.
    struct Pose {
        std::int32_t time = 0;
        Vec3 position;  ///< Metres.
        Quat rotation;
    };

    void OnCreated() override;
    void OnFrame() override;
    /// Before whatever looks at the object in the same frame.
    int StepOrder() const override { return -100; }

    Handle<NetworkView> m_view;
    std::deque<Pose> m_poses;   ///< Oldest first.
    Vec3 m_velocity{0};         ///< Metres a second.
    float m_backTime = 0.15f;   ///< Seconds behind the newest record at which the object is shown.
    float m_jumpDistance = 10;  ///< Metres between two records above which the object is put there and not slid.
};

}  // namespace Engine
