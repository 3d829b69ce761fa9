#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class CameraRig;

/// Where a camera stands and how much it sees.
struct CameraView {
    Vec3 position{0};  ///< Metres.
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  ///< Vertical, in degrees.
};

/// How a virtual camera is shaken by an impulse of strength 1 on any of some channels.
struct ImpulseListener {
    void Describe(Fields& fields);

    int channelMask = 1;
    Vec3 shift{0};          ///< Metres, along the camera's own axes.
    Vec3 turn{0};           ///< Degrees.
    float duration = 0.2f;  ///< Seconds.
    float swings = 1;       ///< Half waves within the duration.
};

/// A way of looking at the scene, which draws nothing itself. The rig above it shows the one that was switched on last.
class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;

    /// None while there is nothing to follow.
    virtual std::optional<CameraView> View() = 0;

    Handle<SceneObject> follow;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float blendTime = 0;     ///< Seconds that the change from another virtual camera to this one takes.
    std::vector<ImpulseListener> listeners;

protected:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    Handle<CameraRig> m_rig;
};

/// Takes the pose of what it follows.
class FollowCamera final : public VirtualCamera {
public:
    std::optional<CameraView> View() override;
};

/// Circles what it follows, starting in front of it, and comes closer where scenery is in the way.
class OrbitCamera final : public VirtualCamera {
public:
    void Describe(Fields& fields) override;
    std::optional<CameraView> View() override;

    Handle<SceneObject> lookAt;
    Vec2 input{0};  ///< Degrees to turn in this frame, to the right and down.

private:
    void OnSwitchedOn() override;
    void OnFrame() override;

    float m_distance = 3.5f;     ///< Metres from the centre, before obstacles shorten it.
    float m_height = 1.3f;       ///< Metres; of the centre above the targets.
    float m_startYaw = 150;      ///< Degrees about the vertical, added to the followed object's heading.
    float m_startPitch = 10;     ///< Degrees, up positive.
    Vec2 m_pitchRange{-10, 60};  ///< Degrees.
    LayerMask m_obstacles;

    float m_yaw = 0;    ///< Degrees about the vertical.
    float m_pitch = 0;  ///< Degrees, up positive.
};

}  // namespace Engine
