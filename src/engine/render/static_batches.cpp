#include "engine/render/static_batches.h"

#include <map>
#include <numeric>
#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

constexpr float kCellSize = 16;       ///< Metres.
constexpr float kSquareSize = 4;      ///< Metres: the side of the squares into which a cell is split where detail reaches little.
constexpr float kSquareReach = 8;     ///< Metres from the view within which a split cell's squares are fine.
constexpr int kPieces = 8;            ///< Sectors around its middle into which what is larger than a cell is cut.
constexpr int kTrianglesToCut = 300;  ///< Fewer cost less to draw than to cull in pieces.
constexpr int kHugeCell = std::numeric_limits<int>::max();
constexpr std::uint32_t kNotCopied = std::numeric_limits<std::uint32_t>::max();

/// The triangles of a mesh by the sector around `middle` in which the middle of each lies, every sector with only the vertices it
/// uses. What surrounds the view, such as hills or a wall round the map, is then seen in a few sectors only.
std::map<int, MeshData> CutIntoSectors(MeshData whole, Vec3 middle) {
    std::map<int, std::vector<size_t>> triangles;
    for (size_t first = 0; first + 2 < whole.indices.size(); first += 3) {
        const Vec3 offset = (whole.positions[whole.indices[first]] + whole.positions[whole.indices[first + 1]] +
                             whole.positions[whole.indices[first + 2]]) /
                                3.f -
                            middle;
        const float turns = std::atan2(offset.z, offset.x) / glm::two_pi<float>() + 0.5f;
        triangles[std::min(FloorToInt(turns * kPieces), kPieces - 1)].push_back(first);
    }
    std::map<int, MeshData> pieces;
    if (triangles.size() <= 1) {
        if (!triangles.empty()) pieces.emplace(triangles.begin()->first, std::move(whole));
        return pieces;
    }
    std::vector<std::uint32_t> copies(whole.positions.size(), kNotCopied);
    for (const auto& [square, firsts] : triangles) {
        MeshData& piece = pieces[square];
        piece.boneNames = whole.boneNames;
        std::vector<std::uint32_t> copied;
        for (const size_t first : firsts) {
            for (size_t corner = first; corner < first + 3; ++corner) {
                const std::uint32_t vertex = whole.indices[corner];
                if (copies[vertex] == kNotCopied) {
                    copies[vertex] = static_cast<std::uint32_t>(piece.positions.size());
                    copied.push_back(vertex);
                    piece.AddVertexOf(whole, vertex);
                }
                piece.indices.push_back(copies[vertex]);
            }
        }
        for (const std::uint32_t vertex : copied) copies[vertex] = kNotCopied;
    }
    return pieces;
}

/// A mesh that only the graphics card reads, or null for one without triangles.
std::shared_ptr<Mesh> Uploaded(MeshData data) {
    if (data.indices.empty()) return nullptr;
    // Until it is drawn, which a sector behind every view may never be, the copy is kept at the size of what it holds.
    data.ShrinkToFit();
    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->LetGoOfCopyWhenDrawn();
    return mesh;
}

const MeshData& FormOf(const Mesh& mesh, bool isCoarse) {
    return isCoarse ? mesh.Coarse().Data() : mesh.Data();
}

/// The bounds in the world of the vertices that merging the meshes would give, as `BoundsOf` the merged mesh gives them; null
/// where they have no triangles.
template <class Members>
std::optional<Bounds> MergedBounds(const Members& members, std::span<const std::size_t> chosen, bool isCoarse) {
    std::optional<std::pair<Vec3, Vec3>> lowHigh;
    bool hasTriangles = false;
    for (const std::size_t index : chosen) {
        const MeshData& data = FormOf(*members[index].mesh, isCoarse);
        if (data.positions.empty()) continue;
        hasTriangles = hasTriangles || !data.indices.empty();
        for (const Vec3& position : data.positions) {
            const Vec3 placed(members[index].transform * Vec4(position, 1));
            if (!lowHigh) lowHigh.emplace(placed, placed);
            lowHigh->first = glm::min(lowHigh->first, placed);
            lowHigh->second = glm::max(lowHigh->second, placed);
        }
    }
    if (!hasTriangles) return std::nullopt;
    return Bounds::FromMinMax(lowHigh->first, lowHigh->second);
}

/// The meshes merged in the world, each list made at its final size before the members are appended, so that no merge holds
/// room to spare.
template <class Members>
MeshData Merged(const Members& members, std::span<const std::size_t> chosen, bool isCoarse) {
    std::vector<const MeshData*> parts;
    parts.reserve(chosen.size());
    for (const std::size_t index : chosen) parts.push_back(&FormOf(*members[index].mesh, isCoarse));
    MeshData merged;
    merged.Reserve(parts);
    for (size_t part = 0; part < parts.size(); ++part) merged.Append(*parts[part], members[chosen[part]].transform);
    return merged;
}

/// The corners and triangles alone of the merged meshes, where `Merged` puts them.
template <class Members>
MeshData MergedShape(const Members& members, std::span<const std::size_t> chosen, bool isCoarse) {
    MeshData merged;
    size_t corners = 0;
    size_t vertices = 0;
    for (const std::size_t index : chosen) {
        const MeshData& part = FormOf(*members[index].mesh, isCoarse);
        if (part.positions.empty()) continue;
        vertices += part.positions.size();
        corners += part.indices.size();
    }
    merged.positions.reserve(vertices);
    merged.indices.reserve(corners);
    for (const std::size_t index : chosen) {
        const MeshData& part = FormOf(*members[index].mesh, isCoarse);
        if (part.positions.empty()) continue;
        const Mat4& transform = members[index].transform;
        const auto first = static_cast<std::uint32_t>(merged.positions.size());
        for (Vec3 position : part.positions) merged.positions.emplace_back(transform * Vec4(position, 1));
        const size_t firstIndex = merged.indices.size();
        for (std::uint32_t corner : part.indices) merged.indices.push_back(corner + first);
        if (glm::determinant(glm::mat3(transform)) >= 0) continue;
        for (size_t i = firstIndex; i + 2 < merged.indices.size(); i += 3)
            std::swap(merged.indices[i + 1], merged.indices[i + 2]);
    }
    return merged;
}

}  // namespace

void StaticBatches::SetDetailDistance(float metres) {
    // A cell near the view is fine up to a cell and a half away; squares keep that to half a cell, which no nearer reach betters.
    const bool splits = metres < kSquareReach;
    if (std::exchange(m_splitsCells, splits) == splits) return;
    for (Batch& batch : m_batches) batch.isMerged = false;
}

void StaticBatches::Offer(MeshRenderer& renderer) {
    // Nothing takes the offers while drawing is off.
    if (m_offered.size() == m_offered.capacity()) std::erase(m_offered, nullptr);
    m_offered.emplace_back(renderer);
}

bool StaticBatches::CanMerge(const MeshRenderer& renderer) {
    if (!renderer.IsSwitchedOn() || !renderer.mesh || renderer.mesh->HasBones()) return false;
    if (renderer.materials.size() != 1 || !renderer.materials[0] || !renderer.overrides.IsEmpty()) return false;
    return renderer.materials[0]->queue < Material::kSkyQueue;
}

StaticBatches::Kind StaticBatches::KindOf(const MeshRenderer& renderer, glm::ivec2 cell) {
    return {cell, renderer.SharedMaterial(), renderer.Owner().Layer(), renderer.shadows, renderer.cullDistance};
}

bool StaticBatches::Leaves(const Member& member, const Kind& kind) {
    MeshRenderer* renderer = member.renderer.Get();
    if (!renderer) return true;
    renderer->m_isMerged = CanMerge(*renderer) && renderer->mesh == member.mesh && KindOf(*renderer, kind.cell) == kind &&
                           renderer->Owner().PoseVersion() == member.poseVersion;
    return !renderer->m_isMerged;
}

void StaticBatches::Adopt(MeshRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    glm::ivec2 cell(FloorToInt(bounds.center.x / kCellSize), FloorToInt(bounds.center.z / kCellSize));
    // What is far larger than a cell would keep its neighbours always near and in view, so each such thing has a cell of its
    // own, whose coarse form is chosen by its own distance and not by that of others that surround the view.
    if (std::max(bounds.extents.x, bounds.extents.z) > kCellSize) cell = glm::ivec2(kHugeCell, m_hugeCells++);

    const Kind kind = KindOf(renderer, cell);
    auto batch = std::ranges::find(m_batches, kind, &Batch::kind);
    if (batch == m_batches.end()) batch = m_batches.insert(batch, {kind});
    batch->members.push_back({renderer, renderer.mesh, renderer.Owner().PoseVersion()});
    batch->isMerged = false;
    renderer.m_isMerged = true;
}

std::pair<int, int> StaticBatches::SquareOf(const Member& member) {
    const Vec3 middle = member.renderer->WorldBounds().center;
    return {FloorToInt(middle.x / kSquareSize), FloorToInt(middle.z / kSquareSize)};
}

StaticBatches::Piece StaticBatches::Outline(const Batch& batch, std::vector<std::size_t> members, bool hasFine) {
    const std::optional<Bounds> fine = hasFine ? MergedBounds(batch.members, members, false) : std::nullopt;
    const std::optional<Bounds> coarse = MergedBounds(batch.members, members, true);
    Piece piece{.members = std::move(members), .isFineWaiting = fine.has_value(), .isCoarseWaiting = coarse.has_value()};
    if (fine || coarse) piece.bounds = fine ? *fine : *coarse;
    if (fine && coarse) piece.bounds.Encapsulate(*coarse);
    return piece;
}

const Mesh* StaticBatches::Form(const Batch& batch, const Piece& piece, bool isCoarse, bool isShadowPass) {
    std::shared_ptr<Mesh>& mesh = isCoarse ? piece.coarse : piece.fine;
    std::shared_ptr<Mesh>& shape = isCoarse ? piece.coarseShape : piece.fineShape;
    bool& isWaiting = isCoarse ? piece.isCoarseWaiting : piece.isFineWaiting;
    // Much of what the sun sees, no camera does: its normals, colours and texture coordinates would be held for nothing.
    if (isWaiting && isShadowPass) {
        if (!shape) shape = Uploaded(MergedShape(batch.members, piece.members, isCoarse));
        return shape.get();
    }
    if (std::exchange(isWaiting, false)) {
        mesh = Uploaded(Merged(batch.members, piece.members, isCoarse));
        shape.reset();
    }
    return mesh.get();
}

void StaticBatches::CutHuge(Batch& batch) {
    std::vector<std::size_t> all(batch.members.size());
    std::iota(all.begin(), all.end(), 0);
    MeshData fine = Merged(batch.members, all, false);
    const Vec3 middle = BoundsOf(fine.positions).center;
    std::map<int, Piece> pieces;
    for (auto& [sector, data] : CutIntoSectors(std::move(fine), middle)) pieces[sector].fine = Uploaded(std::move(data));
    for (auto& [sector, data] : CutIntoSectors(Merged(batch.members, all, true), middle))
        pieces[sector].coarse = Uploaded(std::move(data));
    for (auto& [sector, piece] : pieces) {
        if (!piece.fine && !piece.coarse) continue;
        piece.bounds = (piece.fine ? piece.fine : piece.coarse)->LocalBounds();
        if (piece.fine && piece.coarse) piece.bounds.Encapsulate(piece.coarse->LocalBounds());
        batch.pieces.push_back(std::move(piece));
    }
}

void StaticBatches::Merge(Batch& batch) const {
    const bool isHuge = batch.kind.cell.x == kHugeCell;
    const bool isSplit = m_splitsCells && !isHuge;
    std::vector<std::size_t> all;
    std::map<std::pair<int, int>, std::vector<std::size_t>> squares;
    size_t fineCorners = 0;
    for (Member& member : batch.members) {
        member.transform = member.renderer->Owner().LocalToWorld();
        if (isSplit) squares[SquareOf(member)].push_back(all.size());
        fineCorners += member.mesh->IndexCount();
        all.push_back(all.size());
    }
    // Only the graphics card reads a merged cell, which is merged anew from its members when it changes.
    batch.pieces.clear();
    batch.squares.clear();
    for (auto& [square, members] : squares) {
        Piece piece = Outline(batch, std::move(members), true);
        if (piece.isFineWaiting || piece.isCoarseWaiting) batch.squares.push_back(std::move(piece));
    }
    if (isHuge && fineCorners / 3 >= kTrianglesToCut) {
        CutHuge(batch);
    } else if (Piece piece = Outline(batch, std::move(all), !isSplit); piece.isFineWaiting || piece.isCoarseWaiting) {
        batch.pieces.push_back(std::move(piece));
    }
    bool isFirst = true;
    for (std::vector<Piece>* pieces : {&batch.pieces, &batch.squares}) {
        for (const Piece& piece : *pieces) {
            if (std::exchange(isFirst, false)) batch.bounds = piece.bounds;
            batch.bounds.Encapsulate(piece.bounds);
        }
    }
    batch.isMerged = true;
}

bool StaticBatches::Update() {
    for (Batch& batch : m_batches) {
        // The members are read again only when a form is merged: between merges they need hold no copy that can be built again.
        for (const Member& member : batch.members) member.mesh->LetGoOfCopy();
        if (std::erase_if(batch.members, [&](const Member& member) { return Leaves(member, batch.kind); }) > 0)
            batch.isMerged = false;
    }
    for (const auto& renderer : std::exchange(m_offered, {})) {
        if (renderer && !renderer->m_isMerged && CanMerge(*renderer)) Adopt(*renderer);
    }
    bool hasChanged = false;
    for (Batch& batch : m_batches) {
        if (batch.isMerged) continue;
        Merge(batch);
        hasChanged = true;
    }
    m_batches.remove_if([](const Batch& batch) { return batch.members.empty(); });
    return hasChanged;
}

void StaticBatches::Submit(DrawList& list, bool isShadowPass) const {
    const Viewpoint& view = list.View();
    for (const Batch& batch : m_batches) {
        const Kind& kind = batch.kind;
        if (kind.shadows == (isShadowPass ? ShadowCasting::Off : ShadowCasting::ShadowsOnly)) continue;
        if (!view.layers.Contains(kind.layer) || view.DistanceTo(batch.bounds) > kind.cullDistance || !view.Sees(batch.bounds))
            continue;
        const bool isFar = list.IsFar(batch.bounds);
        const bool isSplit = !isFar && !batch.squares.empty();
        for (const Piece& piece : isSplit ? batch.squares : batch.pieces) {
            if (!view.Sees(piece.bounds)) continue;
            const Mesh* mesh = Form(batch, piece, isSplit ? view.DistanceTo(piece.bounds) > kSquareReach : isFar, isShadowPass);
            if (mesh) list.Add(*mesh, *kind.material, piece.bounds);
        }
    }
}

int StaticBatches::MergedForms() const {
    int merged = 0;
    for (const Batch& batch : m_batches) {
        for (const std::vector<Piece>* pieces : {&batch.pieces, &batch.squares}) {
            for (const Piece& piece : *pieces) merged += (piece.fine ? 1 : 0) + (piece.coarse ? 1 : 0);
        }
    }
    return merged;
}

}  // namespace Engine
