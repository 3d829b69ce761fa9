#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// A point of view that a `CameraRig` can give to its camera: here, that of the object it follows. Enable it to ask for the view.
class VirtualCamera : public Component {
public:
    /// Where a camera stands and looks.
    struct View {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 0;
    };

    void Describe(Fields& fields) override;

    SceneObject* Follow() const { return m_follow.Get(); }
    void SetFollow(Handle<SceneObject> follow) { m_follow = std::move(follow); }
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float BlendTime() const { return m_blendTime; }
    int ShakeChannels() const { return m_shakeChannels; }

    /// Called once a frame while the view counts, and only with something to follow.
    virtual View Look(const SceneObject& followed);

private:
    Handle<SceneObject> m_follow;
    Vec3 m_offset{0};          ///< In the followed object's space.
    float m_fieldOfView = 60;  ///< Vertical, in degrees.
    float m_blendTime = 0;     ///< Seconds from another live view to this one; 0 cuts.
    int m_shakeChannels = 0;   ///< A mask of the shakes that it follows.
};

/// Circles the object that it follows, and comes closer where scenery is in the way.
class OrbitCamera final : public VirtualCamera {
public:
    void Describe(Fields& fields) override;

    /// Degrees a frame: x around, y down.
    void SetAxisInput(Vec2 input) { m_axisInput = input; }
    View Look(const SceneObject& followed) override;

private:
    void OnSwitchedOn() override;

    float m_radius = 3.5f;
    Vec2 m_pitchRange{-20, 70};
    Vec2 m_startAngles{0, 15};  ///< Yaw from behind the followed object, and pitch.
    LayerMask m_obstacles;
    Vec2 m_axisInput{0};
    std::optional<Vec2> m_angles;
    float m_distance = 0;
};

}  // namespace Engine
