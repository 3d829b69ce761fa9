/*
 * Turns a vehicle's body bounds and pose into ground points around it. The corner calculator fills
 * one list that it owns and gives it again while the vehicle has not moved; the by-move calculator
 * takes four corners from it and builds its own list by the present acceleration. Callers get
 * pointers to these lists, so a later call can change what they hold.
 */
#include "game/vehicles/navigation/gabarit_points.h"

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/vehicles/i_vehicle_logic.h"

namespace Orv {

namespace {

constexpr float kOutlineScale = 1.3f;
/// The front half of the fullest outline, in half widths and half lengths.
const Vec2 kHalfOutline[] = {{1, 1}, {-1, 1}, {1, 0}, {0, 1}};

constexpr float kLeastAcceleration = 0.1f;  ///< Metres a second squared.

constexpr float kSamePosition = 1e-10f;     ///< Square metres.
// The dot product is the cosine of half the angle between the rotations, so turns of up to about
// 0.16 degrees count as none.
constexpr float kSameRotation = 0.999999f;  ///< The least dot product of two rotations that count as one, 0 to 1.

}  // namespace

const std::vector<Vec3>* GabaritPointsCalculator::Calculate(IUnitBehaviour* vehicle) {
    if (!vehicle) {
        Log::Error("Переданная техника равна null");
        return nullptr;
    }
    if (StandsAsLastTime(*vehicle)) return &m_points;
    const SceneObject& root = vehicle->Transform();
    const Bounds body = vehicle->BodyMeshBounds();
    // The table has four entries, so the point count must be even and at most eight: 4 points read
    // two entries, 8 read them all.
    const std::size_t half = m_points.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        // With a centre of zero and half extents of 2 and 4 metres, the first corner lies 2.6 to
        // the right and 5.2 ahead.
        const Vec3 local = body.center + body.extents * kOutlineScale * Vec3(kHalfOutline[i].x, 0, kHalfOutline[i].y);
        // Dropping the height keeps the points level with the root; on a slope the outline shrinks
        // to its ground projection.
        const Vec3 offset = (root.Right() * local.x + root.Forward() * local.z) * Vec3(1, 0, 1);
        m_points[i] = root.Position() + offset;
        m_points[half + i] = root.Position() - offset;
    }
    m_lastVehicle = vehicle;
    m_lastPosition = root.Position();
    m_lastRotation = root.Rotation();
    return &m_points;
}

bool GabaritPointsCalculator::StandsAsLastTime(const IUnitBehaviour& vehicle) const {
    const SceneObject& root = vehicle.Transform();
    return m_lastVehicle == &vehicle && SqrLength(root.Position() - m_lastPosition) < kSamePosition &&
           glm::dot(root.Rotation(), m_lastRotation) > kSameRotation;
}

void GabaritPointsCalculatorByMove::Inject(Container& services) {
    const auto* settings = services.TryGet<IBotSettings>();
    if (!settings) return;
    m_offsetVertical = settings->Tuning().offsetGabaritPointsByMoveVertical;
    m_offsetHorizontal = settings->Tuning().offsetGabaritPointsByMoveHorizontal;
}

const std::vector<Vec3>* GabaritPointsCalculatorByMove::Calculate(IUnitBehaviour* vehicle) {
    const auto* corners = m_corners.Calculate(vehicle);
    if (!corners) return nullptr;
    m_pointsByMove.clear();
    const auto* drive = dynamic_cast<const IVehicleLogic*>(vehicle);
    // A vehicle without drive logic gives an empty list, while null means that there was no
    // vehicle.
    if (!drive) return &m_pointsByMove;

    const std::vector<Vec3>& p = *corners;
    const auto add = [&](std::initializer_list<Vec3> points) { m_pointsByMove.insert(m_pointsByMove.end(), points); };
    const Vec3 across = Normalized(p[0] - p[2]) * m_offsetHorizontal;
    const Vec3 along = Normalized(p[0] - p[3]) * m_offsetVertical;
    // The axes are tested separately and may both add, so the list ends with 0, 2, 3 or 5 points.
    if (drive->XAxisAcceleration() > kLeastAcceleration) add({p[0] + across, p[1] - across});
    if (drive->XAxisAcceleration() < -kLeastAcceleration) add({p[2] - across, p[3] + across});
    if (drive->YAxisAcceleration() > kLeastAcceleration) add({p[0] + along, p[2] + along, (p[0] + p[2]) / 2.0f + along});
    if (drive->YAxisAcceleration() < -kLeastAcceleration) add({p[1] - along, p[3] - along, (p[1] + p[3]) / 2.0f - along});
    return &m_pointsByMove;
}

}  // namespace Orv
