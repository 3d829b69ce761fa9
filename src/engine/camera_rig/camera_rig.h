#pragma once

#include "engine/camera_rig/virtual_camera.h"

namespace Engine {

class Camera;

/// Moves a camera as the virtual cameras below it say, after everything else has moved. While none has a view, the camera stays
/// where it is.
class CameraRig final : public Component {
public:
    static constexpr int kOrder = 1000;

    void Describe(Fields& fields) override;

    /// Shakes the view, if the virtual camera that is shown listens on one of the channels.
    void GenerateImpulse(int channelMask, float strength);

private:
    friend class VirtualCamera;

    /// A shake that is dying away.
    struct Shake {
        ImpulseListener shape;
        float strength = 1;  ///< A factor on the impulse's shape.
        float age = 0;       ///< Seconds since it began.
    };

    int StepOrder() const override { return kOrder; }
    void OnLateFrame() override;
    void StartBlend(const CameraView& to);
    CameraView Blended(CameraView view);
    CameraView Shaken(CameraView view);

    Handle<Camera> m_camera;
    std::vector<Handle<VirtualCamera>> m_candidates;  ///< In the order in which they were switched on.
    Handle<VirtualCamera> m_shown;
    CameraView m_view;      ///< Last frame's, without shakes.
    CameraView m_offset;    ///< The view at the last change, in the new view's space. It fades, so a blend never lags behind.
    float m_blendLeft = 0;  ///< Seconds of the blend to the shown camera still to run.
    std::vector<Shake> m_shakes;
};

}  // namespace Engine
