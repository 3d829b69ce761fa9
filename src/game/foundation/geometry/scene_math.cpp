/*
 * Carries a child's pose along with its parent, and estimates accelerations from recent samples.
 * The first job is done by moving two scratch scene objects, which Init must have made; the second
 * records each sample in a History and takes differences over it in Estimate, without needing
 * Init. Both keep their state in the SceneMathState of the given world.
 */
#include "game/foundation/geometry/scene_math.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/foundation/geometry/spatial_math.h"

namespace Orv::SceneMath {
namespace {

/// The samples of one estimator, oldest first.
template <class Sample>
struct History {
    // Always as long as `times`, so one index means the same sample in both.
    std::vector<Sample> values;
    std::vector<float> times;  ///< Seconds of game time.
    int samplesTaken = 0;

    /// False while fewer than the first call's count have been recorded.
    bool Record(Sample sample, int samples, float time) {
        // The window is sized once. It needs at least three samples, because a change of speed
        // takes two speeds.
        if (values.empty()) {
            values.assign(static_cast<std::size_t>(std::max(samples, 3)), Sample{});
            times.assign(values.size(), 0);
        }
        // The oldest sample drops off the front, which frees the last slot for the new one.
        std::shift_left(values.begin(), values.end(), 1);
        std::shift_left(times.begin(), times.end(), 1);
        values.back() = sample;
        times.back() = time;
        return ++samplesTaken >= std::max(samples, 3);
    }
};

/// What the estimators and the scratch objects keep for one world.
class SceneMathState final : public Object {
public:
    Handle<SceneObject> tempChild;
    Handle<SceneObject> tempParent;
    History<Vec3> positions;
    History<Quat> rotations;
};

float GameTime(World& world) {
    return static_cast<float>(world.GetClock().Game());
}

/// The change of speed over the window, over the time between the first and the last speed: each speed stands at the middle
/// of its two samples.
template <class Sample, class Speed>
bool Estimate(Vec3& vector, const History<Sample>& history, Speed speed) {
    const auto& times = history.times;
    const std::size_t count = times.size();
    Vec3 sum(0);
    // The differences cancel down to the last speed minus the first. Positions 0, 1, 4, 9 at times
    // 0, 1, 2, 3 give speeds 1, 3, 5, a sum of 4, a span of 2 and an acceleration of 2.
    for (std::size_t j = 0; j + 2 < count; ++j) {
        const float first = times[j + 1] - times[j];
        const float second = times[j + 2] - times[j + 1];
        // Two samples taken at the same game time would otherwise divide by zero.
        if (first == 0 || second == 0) return false;
        sum +=
            speed(history.values[j + 1], history.values[j + 2], second) - speed(history.values[j], history.values[j + 1], first);
    }
    const float span = (times[count - 1] + times[count - 2] - times[1] - times[0]) / 2;
    vector = sum / span;
    return true;
}

}  // namespace

void Init(World& world) {
    auto& state = world.Get<SceneMathState>();
    SceneObject& child = world.CreateObject("SpatialMath_TempChild");
    SceneObject& parent = world.CreateObject("SpatialMath_TempParent");
    // The objects must outlive a scene change for the stored handles to stay usable.
    world.KeepAcrossScenes(child);
    world.KeepAcrossScenes(parent);
    child.SetParent(&parent);
    state.tempChild = child;
    state.tempParent = parent;
}

void TransformWithParent(World& world, Quat& childRotation, Vec3& childPosition, Quat parentRotation, Vec3 parentPosition,
                         Quat startParentRotation, Vec3 startParentPosition, Quat startChildRotation, Vec3 startChildPosition) {
    // The inputs are taken by value, so a caller may pass the same variables as start pose and
    // result.
    childRotation = Quat(1, 0, 0, 0);
    childPosition = Vec3(0);
    auto& state = world.Get<SceneMathState>();
    if (!state.tempParent || !state.tempChild) throw std::logic_error("SceneMath.Init must run before TransformWithParent");
    SceneObject& parent = *state.tempParent;
    SceneObject& child = *state.tempChild;
    // The parent takes its start pose before the child does; in the other order it would drag the
    // child along. The last parent move then carries the child: with no turn, a parent going from
    // 0 to 5 on x takes a child from 1 to 6.
    parent.SetRotation(startParentRotation);
    parent.SetPosition(startParentPosition);
    parent.SetLocalScale(Vec3(1));
    child.SetRotation(startChildRotation);
    child.SetPosition(startChildPosition);
    child.SetLocalScale(Vec3(1));
    parent.SetRotation(parentRotation);
    parent.SetPosition(parentPosition);
    childRotation = child.Rotation();
    childPosition = child.Position();
}

bool LinearAcceleration(World& world, Vec3& vector, Vec3 position, int samples) {
    vector = Vec3(0);
    auto& history = world.Get<SceneMathState>().positions;
    if (!history.Record(position, samples, GameTime(world))) return false;
    return Estimate(vector, history, [](Vec3 from, Vec3 to, float seconds) { return (to - from) / seconds; });
}

bool AngularAcceleration(World& world, Vec3& vector, Quat rotation, int samples) {
    vector = Vec3(0);
    auto& history = world.Get<SceneMathState>().rotations;
    if (!history.Record(rotation, samples, GameTime(world))) return false;
    return Estimate(vector, history, [](Quat from, Quat to, float seconds) {
        return RotDiffToSpeedVec(SpatialMath::SubtractRotation(to, from), seconds);
    });
}

Vec3 RotDiffToSpeedVec(Quat rotation, float deltaTime) {
    // The angles come as 0 to 360, so a turn of -10 degrees arrives as 350 and must be brought
    // back, or it would read as almost a full turn forward.
    Vec3 angles = SpatialMath::EulerAngles(rotation);
    for (int axis = 0; axis < 3; ++axis)
        if (angles[axis] > 180) angles[axis] -= 360;
    return angles / deltaTime;
}

}  // namespace Orv::SceneMath
