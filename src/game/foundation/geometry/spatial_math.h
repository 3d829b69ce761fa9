#pragma once

#include <span>
#include <vector>

#include "game/foundation/prelude.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Orv {

/// The roots of a cubic. Absent roots are not-a-number; a double root is reported twice.
struct CubicRoots {
    int count = 0;
    float x1 = 0;  ///< Unitless, like the cubic's variable.
    float x2 = 0;  ///< Unitless, like the cubic's variable.
    float x3 = 0;  ///< Unitless, like the cubic's variable.
};

/// A toolkit of 3D math on plain values, and a few operations that align a scene object or measure from the pointer. All in
/// single precision but the trigonometry and powers, which run in double and are narrowed back. Nothing here guards against
/// degenerate input: a zero vector normalised gives not-a-number, as the rules below say.
namespace SpatialMath {

// Scalars and equations.
CubicRoots SolveCubic(float a, float b, float c, float d);
float CubeRoot(float d);
/// The line through the origin and Q.
float LinearFunction2DBasic(float x, float qx, float qy);
/// The line through P and Q.
float LinearFunction2DFull(float x, float px, float py, float qx, float qy);

// Lengths, projections and sides.
/// Longer by `size` in the same direction; a negative size shortens.
Vec3 AddVectorLength(Vec3 vector, float size);
Vec3 SetVectorLength(Vec3 vector, float size);
/// `lineVec` must be of unit length.
Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
/// For a point on the segment's line: 0 on the segment, 1 on the first point's side (the first point itself too), 2 beyond the
/// second.
int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector);
Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
/// Positive on the side that the normal points to.
float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point);

// Angles: these three in radians.
float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal);
/// Opposite vectors give 0: the sign's factor is 0 then.
float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);
float DotProductAngle(Vec3 vec1, Vec3 vec2);
float AngleVectorPlane(Vec3 vector, Vec3 normal);
// And these in degrees.
/// Into [0, 360], where 360 stays 360. Infinite angles give 0, and not-a-number stays so.
float NormalizeAngle(float angle);
Vec3 NormalizeAngles(Vec3 angles);
/// Pitch, yaw and roll, each in [0, 360], as the engine composes them; the identity gives zeros. Near a pole all of the turn
/// about the vertical is read as yaw.
Vec3 EulerAngles(Quat q1);

// Rotations and frames. No quaternion is renormalised.
Quat AddRotation(Quat a, Quat b);
/// The rotation that leads from A to B, in A's frame.
Quat SubtractRotation(Quat b, Quat a);
Vec3 TransformDirectionMath(Quat rotation, Vec3 vector);
Vec3 InverseTransformDirectionMath(Quat rotation, Vec3 vector);
Vec3 RotateVectorFromTo(Quat from, Quat to, Vec3 vector);
Vec3 GetForwardVector(Quat q);
Vec3 GetUpVector(Quat q);
Vec3 GetRightVector(Quat q);
/// The look rotation of the forward and up columns; `forward` is not normalised.
Quat Look(Vec3 forward, Vec3 up);
Quat QuaternionFromMatrix(const Mat4& m);
Vec3 PositionFromMatrix(const Mat4& m);

// Lines, planes and crossings. The outputs are zero whenever the answer is false.
bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);
bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                             Vec3 lineVec2);
/// `lineVec` holds the normals' cross product even when the planes are too close to parallel.
bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                            Vec3 plane2Position);
bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint);
/// The normal, and the triangle's centroid as the point.
void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC);
/// In 3D two skew segments whose closest points lie inside both count as crossing.
bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);
/// The corners go A, C, B, D: the two opposite corners first. Edges count as inside.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);
/// The corners in order around the rectangle.
bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD);

// Curves.
/// A uniform Catmull-Rom spline: 0 gives the second control point, 1 the last but one. (0, 0) for fewer than four points;
/// throws for a negative percentage.
Vec2 GetPointOnSpline(float percentage, std::span<const Vec2> cPoints);
/// The spline's parameters where the line through the first two points crosses it, by segment and in root order.
std::vector<float> GetLineSplineIntersections(std::span<const Vec2> linePoints, std::span<const Vec2> cPoints);

// On scene objects and the screen.
/// Turns the object so that its own `customForward` points along `alignWithVector`, with its `customUp` towards
/// `alignWithNormal`.
void LookRotationExtended(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp);
/// Lands a triangle given in the object's own frame on the target pose.
void PreciseAlign(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition);
void VectorsToTransform(SceneObject& gameObjectInOut, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector);
/// Pixels from the pointer, in screen pixels, to the segment as the camera sees it.
float MouseDistanceToLine(const Engine::Camera& camera, Vec2 pointer, Vec3 linePoint1, Vec3 linePoint2);
/// Pixels from the pointer to the point on screen, less the radius: negative inside.
float MouseDistanceToCircle(const Engine::Camera& camera, Vec2 pointer, Vec3 point, float radius);

}  // namespace SpatialMath
}  // namespace Orv
