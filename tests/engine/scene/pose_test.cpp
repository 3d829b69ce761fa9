#include <bit>
#include <cstdint>

#include "support/engine_world.h"

namespace Engine {
namespace {

/// The local matrix of a position, rotation and scale, built whole.
Mat4 FullLocal(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

/// One link of a chain of objects: its local pose.
struct Part {
    Vec3 position;
    Vec3 degrees;
    Vec3 scale;
};

/// Chains of parents, turns and scales, signed zeros and large offsets among them.
const std::vector<std::vector<Part>> kChains = {
    {{{0, 0.98f, 0}, {0, 0, 0}, Vec3(1)}, {{0, 0.1f, 0}, {0, 0, 0}, Vec3(1)}, {{-0.215f, 0.2f, 0}, {0, 0, 0}, Vec3(1)}},
    {{{-3.5f, 0, 12.25f}, {0, 137, 0}, Vec3(1)},
     {{0, -0.43f, 0}, {12, -35, 80}, Vec3(1)},
     {{0.1f, -0.04f, 0}, {-90, 0, 0}, Vec3(1)}},
    {{{1, 2, -3}, {30, 45, 60}, {2, 0.5f, 1}},
     {{-0.5f, 0, 0.25f}, {180, 0, 0}, {-1, 1, 1}},
     {{0, 0, 0}, {0, -90, 0}, {1, 3, 0.25f}}},
    {{{0, 0, 0}, {0, 180, 0}, Vec3(1)}, {{-0, 0, -1}, {90, 0, 0}, Vec3(0.01f)}, {{1e5f, -1e-5f, 7}, {-45, 45, -45}, Vec3(1)}},
};

bool SameBits(Vec3 a, Vec3 b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::bit_cast<std::uint32_t>(a[axis]) != std::bit_cast<std::uint32_t>(b[axis])) return false;
    }
    return true;
}

bool SameBits(const Mat4& a, const Mat4& b) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (std::bit_cast<std::uint32_t>(a[column][row]) != std::bit_cast<std::uint32_t>(b[column][row])) return false;
        }
    }
    return true;
}

using WorldPose = Testing::WorldTest;

// The world pose feeds hit boxes and the battle's course, so it must be the full matrix product to the last bit, signed zeros
// included, for every mix of parents, turns and scales.
TEST_F(WorldPose, IsTheFullMatrixProductToTheLastBit) {
    for (const std::vector<Part>& chain : kChains) {
        // A top object hangs under its scene's holder, whose pose is the identity.
        std::vector<SceneObject*> objects;
        Mat4 expected(1);
        for (const Part& part : chain) {
            SceneObject& object = objects.empty() ? world.CreateObject("Part") : objects.back()->CreateChild("Part");
            object.SetLocalPosition(part.position);
            object.SetLocalEulerAngles(part.degrees);
            object.SetLocalScale(part.scale);
            expected = expected * FullLocal(part.position, object.LocalRotation(), part.scale);
            EXPECT_TRUE(SameBits(object.LocalToWorld(), expected));
            objects.push_back(&object);
        }
        // A turn of the top object is seen below it, again to the last bit.
        objects.front()->SetLocalRotation(objects.front()->LocalRotation() * Euler(0, 10, 0));
        Mat4 again(1);
        for (const SceneObject* object : objects) {
            again = again * FullLocal(object->LocalPosition(), object->LocalRotation(), object->LocalScale());
        }
        EXPECT_TRUE(SameBits(objects.back()->LocalToWorld(), again));
        objects.front()->Destroy();
    }
}

// A position read without refreshing the pose stands in for the refreshed one in hit boxes and limbs, so it must be the same
// to the last bit, and it must follow a parent that has moved since the last read.
TEST_F(WorldPose, PositionReadOnceIsTheRefreshedPosition) {
    for (const std::vector<Part>& chain : kChains) {
        std::vector<SceneObject*> objects;
        for (const Part& part : chain) {
            SceneObject& object = objects.empty() ? world.CreateObject("Part") : objects.back()->CreateChild("Part");
            object.SetLocalPosition(part.position);
            object.SetLocalEulerAngles(part.degrees);
            object.SetLocalScale(part.scale);
            objects.push_back(&object);
        }
        for (const Vec3& degrees : {Vec3(0), Vec3(0, 10, 0), Vec3(-35, 0, 170)}) {
            objects.front()->SetLocalRotation(objects.front()->LocalRotation() * Euler(degrees));
            objects[1]->SetLocalPosition(objects[1]->LocalPosition() + Vec3(0.25f, 0, -0.5f));
            for (const SceneObject* object : objects) {
                const Vec3 once = object->PositionOnce();
                EXPECT_TRUE(SameBits(once, object->Position()));
                EXPECT_TRUE(SameBits(object->PositionOnce(), once));
            }
        }
        objects.front()->Destroy();
    }
}

}  // namespace
}  // namespace Engine
