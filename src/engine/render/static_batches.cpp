#include "engine/render/static_batches.h"

#include <map>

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

void CopyVertex(const MeshData& from, std::uint32_t vertex, MeshData& to) {
    to.positions.push_back(from.positions[vertex]);
    if (!from.normals.empty()) to.normals.push_back(from.normals[vertex]);
    if (!from.colors.empty()) to.colors.push_back(from.colors[vertex]);
    for (size_t channel = 0; channel < from.uvs.size(); ++channel) {
        if (!from.uvs[channel].empty()) to.uvs[channel].push_back(from.uvs[channel][vertex]);
    }
    if (!from.tangents.empty()) to.tangents.push_back(from.tangents[vertex]);
    if (!from.bones.empty()) to.bones.push_back(from.bones[vertex]);
}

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
                    CopyVertex(whole, vertex, piece);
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
    // Until it is drawn, which a piece far from every view may never be, the copy is kept at the size of what it holds.
    data.ShrinkToFit();
    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->LetGoOfCopyWhenDrawn();
    return mesh;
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
    if (!renderer.IsSwitchedOn() || !renderer.mesh || !renderer.mesh->Data().bones.empty()) return false;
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

void StaticBatches::Merge(Batch& batch) const {
    const bool isSplit = m_splitsCells && batch.kind.cell.x != kHugeCell;
    const auto squareOf = [](const Member& member) {
        const Vec3 middle = member.renderer->WorldBounds().center;
        return std::pair(FloorToInt(middle.x / kSquareSize), FloorToInt(middle.z / kSquareSize));
    };
    // Each merged list is made at its final size before the members are appended, so that no merge holds room to spare.
    std::vector<const MeshData*> fineParts;
    std::vector<const MeshData*> coarseParts;
    std::map<std::pair<int, int>, std::pair<std::vector<const MeshData*>, std::vector<const MeshData*>>> squareParts;
    for (const Member& member : batch.members) {
        const MeshData& own = member.mesh->Data();
        const MeshData& far = member.mesh->Coarse().Data();
        if (isSplit) {
            auto& [squareFine, squareCoarse] = squareParts[squareOf(member)];
            squareFine.push_back(&own);
            squareCoarse.push_back(&far);
        } else {
            fineParts.push_back(&own);
        }
        coarseParts.push_back(&far);
    }
    MeshData fine;
    MeshData coarse;
    fine.Reserve(fineParts);
    coarse.Reserve(coarseParts);
    std::map<std::pair<int, int>, std::pair<MeshData, MeshData>> squares;
    for (const auto& [square, parts] : squareParts) {
        auto& [squareFine, squareCoarse] = squares[square];
        squareFine.Reserve(parts.first);
        squareCoarse.Reserve(parts.second);
    }
    for (const Member& member : batch.members) {
        const Mat4& transform = member.renderer->Owner().LocalToWorld();
        if (isSplit) {
            auto& [squareFine, squareCoarse] = squares[squareOf(member)];
            squareFine.Append(member.mesh->Data(), transform);
            squareCoarse.Append(member.mesh->Coarse().Data(), transform);
        } else {
            fine.Append(member.mesh->Data(), transform);
        }
        coarse.Append(member.mesh->Coarse().Data(), transform);
    }
    // Only the graphics card reads a merged cell, which is merged anew from its members when it changes.
    batch.pieces.clear();
    batch.squares.clear();
    for (auto& [square, forms] : squares) {
        Piece piece{Uploaded(std::move(forms.first)), Uploaded(std::move(forms.second))};
        if (piece.fine || piece.coarse) batch.squares.push_back(std::move(piece));
    }
    if (isSplit) {
        batch.pieces.push_back({nullptr, Uploaded(std::move(coarse))});
    } else if (batch.kind.cell.x != kHugeCell || fine.TriangleCount() < kTrianglesToCut) {
        batch.pieces.push_back({Uploaded(std::move(fine)), Uploaded(std::move(coarse))});
    } else {
        const Vec3 middle = BoundsOf(fine.positions).center;
        std::map<int, Piece> pieces;
        for (auto& [sector, data] : CutIntoSectors(std::move(fine), middle)) pieces[sector].fine = Uploaded(std::move(data));
        for (auto& [sector, data] : CutIntoSectors(std::move(coarse), middle)) pieces[sector].coarse = Uploaded(std::move(data));
        for (auto& [sector, piece] : pieces) batch.pieces.push_back(std::move(piece));
    }
    std::erase_if(batch.pieces, [](const Piece& piece) { return !piece.fine && !piece.coarse; });
    bool isFirst = true;
    for (std::vector<Piece>* pieces : {&batch.pieces, &batch.squares}) {
        for (Piece& piece : *pieces) {
            piece.bounds = (piece.fine ? piece.fine : piece.coarse)->LocalBounds();
            if (piece.fine && piece.coarse) piece.bounds.Encapsulate(piece.coarse->LocalBounds());
            if (std::exchange(isFirst, false)) batch.bounds = piece.bounds;
            batch.bounds.Encapsulate(piece.bounds);
        }
    }
    batch.isMerged = true;
}

bool StaticBatches::Update() {
    for (Batch& batch : m_batches) {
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
        if (!isFar && !batch.squares.empty()) {
            for (const auto& [fine, coarse, bounds] : batch.squares) {
                const std::shared_ptr<Mesh>& mesh = view.DistanceTo(bounds) > kSquareReach ? coarse : fine;
                if (mesh && view.Sees(bounds)) list.Add(*mesh, *kind.material, bounds);
            }
            continue;
        }
        for (const auto& [fine, coarse, bounds] : batch.pieces) {
            const std::shared_ptr<Mesh>& mesh = isFar ? coarse : fine;
            if (mesh && view.Sees(bounds)) list.Add(*mesh, *kind.material, bounds);
        }
    }
}

}  // namespace Engine
