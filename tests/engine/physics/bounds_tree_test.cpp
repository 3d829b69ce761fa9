#include "engine/physics/bounds_tree.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace Engine {
namespace {

std::vector<int> Filtered(const std::vector<BoundsTree::Box>& boxes, const Bounds& shape) {
    const BoundsSweep sweep(shape, Vec3(0));
    std::vector<int> ids;
    for (const BoundsTree::Box& box : boxes) {
        if (sweep.Meets(box.min, box.max)) ids.push_back(box.id);
    }
    return ids;
}

// A walking character keeps the boxes around it and tests them again each step, in place of a walk down the tree: that must
// list the very boxes of the walk, in its order, for any shape inside the kept one, until the tree's version changes.
TEST(BoundsTree, KeptBoxesAroundAShapeListWhatAWalkDownTheTreeWould) {
    Random chance(5);
    BoundsTree tree;
    std::vector<BoundsTree::Leaf> leaves;
    leaves.reserve(600);
    const auto randomBox = [&] {
        const Vec3 center{chance.Range(-30.f, 30.f), chance.Range(-2.f, 6.f), chance.Range(-30.f, 30.f)};
        return Bounds{center, {chance.Range(0.05f, 4.f), chance.Range(0.05f, 3.f), chance.Range(0.05f, 4.f)}};
    };
    for (int id = 0; id < 400; ++id) leaves.push_back(tree.Insert(randomBox(), id));
    tree.Rebalance();
    for (int round = 0; round < 3; ++round) {
        for (int query = 0; query < 100; ++query) {
            const Bounds shape{{chance.Range(-30.f, 30.f), chance.Range(0.f, 3.f), chance.Range(-30.f, 30.f)},
                               {chance.Range(0.3f, 2.f), chance.Range(0.5f, 2.f), chance.Range(0.3f, 2.f)}};
            const Bounds around{shape.center, shape.extents + 1.0f};
            std::vector<BoundsTree::Box> kept;
            tree.CollectBoxes(around, kept);
            // The shape wanders inside the kept box, as a character does between two look-ups, and to its very edges.
            for (int step = 0; step < 8; ++step) {
                const float reach = step == 7 ? 1.0f : chance.Range(0.f, 1.f);
                const Bounds moved{
                    shape.center +
                        Vec3(chance.Range(-1.f, 1.f), chance.Range(-1.f, 1.f), chance.Range(-1.f, 1.f)) * reach * 0.999f,
                    shape.extents};
                std::vector<int> walked;
                tree.Collect(moved, Vec3(0), walked);
                ASSERT_EQ(Filtered(kept, moved), walked) << round << " " << query << " " << step;
            }
        }
        // A box that comes or goes, or a rebuild, changes the version, which tells a keeper to look again.
        const std::uint64_t version = tree.Version();
        if (round == 0) tree.Remove(leaves[7]);
        if (round == 1) leaves.push_back(tree.Insert(randomBox(), 400));
        if (round == 2) {
            for (int id = 401; id < 600; ++id) leaves.push_back(tree.Insert(randomBox(), id));
            tree.Rebalance();
        }
        EXPECT_NE(tree.Version(), version) << round;
    }
}

}  // namespace
}  // namespace Engine
