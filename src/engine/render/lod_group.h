#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class Renderer;

/// One level of detail: the renderers that draw it, and how much of the screen the group must fill for it.
struct LodLevel {
    void Describe(Fields& fields);

    float screenHeight = 0;  ///< The least share of the picture's height, 0 to 1, that the group covers on this level.
    std::vector<Handle<Renderer>> renderers;
};

/// Shows one level of its renderers at a time, chosen by the share of the main camera's picture that the group covers,
/// and none once it is smaller than the last level allows.
class LodGroup final : public Component {
public:
    static constexpr int kCulled = -1;

    void Describe(Fields& fields) override;

    /// The first level whose threshold the share reaches, or `kCulled`.
    int LevelFor(float screenShare) const;
    /// The share of the camera's picture height that the group's size covers at its reference point.
    float ScreenShare(const Camera& camera) const;
    /// Picks the level for the camera and shows its renderers alone.
    void Choose(const Camera& camera);
    int CurrentLevel() const { return m_currentLevel; }

    const std::vector<LodLevel>& Levels() const { return m_levels; }
    float Size() const { return m_size; }
    void SetSize(float size) { m_size = size; }
    Vec3 LocalReferencePoint() const { return m_localReferencePoint; }
    void SetLocalReferencePoint(Vec3 point) { m_localReferencePoint = point; }
    /// Fits the size and the reference point to what the renderers of every level cover now.
    void RecalculateBounds();

private:
    void OnLateFrame() override;
    void Show(int level);

    std::vector<LodLevel> m_levels;    ///< From the finest, with falling thresholds.
    float m_size = 1;                  ///< Metres in the object's space: the group's largest extent.
    Vec3 m_localReferencePoint{0};     ///< In the object's space: where the distance to the camera is measured.
    int m_currentLevel = kCulled - 1;  ///< Below `kCulled` until a level is first chosen.
};

}  // namespace Engine
