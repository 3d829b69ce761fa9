#pragma once

#include <vector>

#include "engine/camera_rig/virtual_camera.h"

namespace Engine {

class Camera;

/// The late-frame order at which cameras move, after everything that they follow.
inline constexpr int kCameraRigOrder = 300;

/// Gives a camera the view of the last enabled one of its virtual cameras, blending and shaking it. While none is enabled it leaves
/// the camera alone.
class CameraRig final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the shakes authored for these channels.
    void Shake(int channels, float strength);

private:
    /// A jolt that swings and dies away.
    struct ShakeShape {
        void Describe(Fields& fields);

        int channel = 0;
        float duration = 0.2f;  ///< Seconds.
        float swings = 1;
        Vec3 shift{0};  ///< Metres, in the camera's space.
        Vec3 turn{0};   ///< Degrees.
    };

    struct RunningShake {
        size_t shape = 0;
        float strength = 1;
        float age = 0;
    };

    int StepOrder() const override { return kCameraRigOrder; }
    void OnLateFrame() override;

    std::optional<size_t> LiveCamera() const;
    void ShiftWeights(size_t live);
    VirtualCamera::View BlendViews() const;
    void AddShakes(VirtualCamera::View& view, int channels) const;

    Handle<Camera> m_camera;
    std::vector<Handle<VirtualCamera>> m_cameras;
    std::vector<ShakeShape> m_shakeShapes;
    std::vector<float> m_weights;
    std::vector<RunningShake> m_shakes;
};

}  // namespace Engine
