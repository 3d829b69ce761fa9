#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class IUnitBehaviour;

/// Works out points round a vehicle on the ground, which its bots keep clear of obstacles.
class IGabaritPointsCalculator : public virtual Object {
public:
    /// The list is the calculator's, and good until the next call. Null, with an error, for no vehicle.
    virtual const std::vector<Vec3>* Calculate(IUnitBehaviour* vehicle) = 0;
};

/// An outline a little wider than the body: some points of its front half, and then their mirror images through the vehicle.
/// While the last vehicle stands as it stood, the last outline is given again.
class GabaritPointsCalculator : public virtual IGabaritPointsCalculator {
public:
    const std::vector<Vec3>* Calculate(IUnitBehaviour* vehicle) override;

protected:
    explicit GabaritPointsCalculator(std::size_t pointCount) : m_points(pointCount) {}

private:
    bool StandsAsLastTime(const IUnitBehaviour& vehicle) const;

    std::vector<Vec3> m_points;
    Handle<IUnitBehaviour> m_lastVehicle;
    Vec3 m_lastPosition{0};  ///< World space, metres.
    Quat m_lastRotation;
};

/// The corners: front right, front left, back left, back right. Six add the middles of the sides, eight those of the ends too.
template <std::size_t PointCount>
struct GabaritPointsCalculatorOf final : GabaritPointsCalculator {
    GabaritPointsCalculatorOf() : GabaritPointsCalculator(PointCount) {}
};
using GabaritPointsCalculatorFour = GabaritPointsCalculatorOf<4>;
using GabaritPointsCalculatorSix = GabaritPointsCalculatorOf<6>;
using GabaritPointsCalculatorEight = GabaritPointsCalculatorOf<8>;

/// The corners that lead while a vehicle turns or drives, pushed out ahead of it; none while it stands.
class GabaritPointsCalculatorByMove final : public virtual IGabaritPointsCalculator {
public:
    /// Takes its reaches from the bots' tuning, where the battle has one.
    void Inject(Container& services) override;
    const std::vector<Vec3>* Calculate(IUnitBehaviour* vehicle) override;

private:
    GabaritPointsCalculatorFour m_corners;
    std::vector<Vec3> m_pointsByMove;
    float m_offsetVertical = 2;    ///< Metres ahead of a driving vehicle.
    float m_offsetHorizontal = 1;  ///< Metres beside a turning one.
};

}  // namespace Orv
