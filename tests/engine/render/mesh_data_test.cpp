/*
 * Builds nine quads with different optional lists, reserves one mesh for all of them, then appends
 * them and checks that no buffer moved and no capacity was left over. Reserve has to see the whole
 * list before the first Append, since it makes the room that the appends then fill.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace Engine {
namespace {

/// A quad at `x`, with colours or a second set of coordinates.
MeshData Quad(float x, bool isColored) {
    MeshData quad;
    for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0), Vec3(1, 0, 0)}) {
        quad.positions.push_back(corner + Vec3(x, 0, 0));
        if (isColored) quad.colors.push_back(Color::White());
        if (!isColored) quad.uvs[1].emplace_back(0.5f);
    }
    quad.CloseQuad();
    return quad;
}

TEST(MeshDataRoom, IsMadeOnceForAllThatIsAppendedIntoIt) {
    std::vector<MeshData> parts;
    // Parts 0, 3 and 6 bring colours and the other six bring the second coordinates, so neither
    // list comes from every part.
    for (int index = 0; index < 9; ++index) parts.push_back(Quad(static_cast<float>(index), index % 3 == 0));
    std::vector<const MeshData*> list;
    for (const MeshData& part : parts) list.push_back(&part);
    MeshData merged;
    merged.Reserve(list);
    // A list that outgrows its room moves to a new buffer, so unchanged addresses show that
    // Reserve had asked for enough.
    const std::array<const void*, 4> before{merged.positions.data(), merged.colors.data(), merged.uvs[1].data(),
                                            merged.indices.data()};
    for (const MeshData& part : parts) merged.Append(part);
    const std::array<const void*, 4> after{merged.positions.data(), merged.colors.data(), merged.uvs[1].data(),
                                           merged.indices.data()};
    EXPECT_EQ(after, before) << "no list was grown on the way";
    // Nine quads of 4 corners make 36 positions, and 6 indices for each make 54.
    EXPECT_EQ(merged.positions.capacity(), 36U);
    EXPECT_EQ(merged.colors.capacity(), merged.colors.size()) << "colours that only some parts have still cover every vertex";
    EXPECT_EQ(merged.uvs[1].capacity(), merged.uvs[1].size());
    EXPECT_EQ(merged.indices.capacity(), 54U);
    EXPECT_TRUE(merged.normals.empty()) << "a list that no part has is not made";
}

}  // namespace
}  // namespace Engine
