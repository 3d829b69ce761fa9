#include "game/effects/render/foliage.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Orv {

void TextureDilation::Dilate(Bitmap& pixels) {
    // Neighbours are read from this snapshot, so a pixel filled in this pass cannot feed the next
    // one, and the border grows by at most one pixel per pass.
    const Bitmap before = pixels;
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= before.width || y >= before.height ? Color(0, 0, 0, 0) : before.Get(x, y);
    };
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (before.Get(x, y).a >= 0.5f) continue;
            float weight = 0;
            Vec3 sum(0);
            for (const auto [dx, dy] : {std::pair{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}) {
                const Color neighbour = at(x + dx, y + dy);
                // Alpha weights the average: a red neighbour at alpha 1 and a blue one at 0.25 sum
                // to (1, 0, 0.25) over 1.25, giving (0.8, 0, 0.2).
                weight += neighbour.a;
                sum += Vec3(neighbour.r, neighbour.g, neighbour.b) * neighbour.a;
            }
            // With no visible neighbour the pixel keeps its value for a later pass, and the
            // division below never sees zero.
            if (weight <= 0) continue;
            const Vec3 color = sum / weight;
            pixels.Set(x, y, Color(color.r, color.g, color.b, 1));
        }
    }
}

void TextureDilation::Dilation(Texture& texture, int padding) {
    Bitmap pixels = texture.Pixels();
    for (int pass = 0; pass < padding; ++pass) Dilate(pixels);
    texture.SetPixels(std::move(pixels));
}

void TextureDilation::Apply(Texture& texture, int /*padding*/, bool /*tiled*/) {
    texture.SetPixels(texture.Pixels());
}

void FakeShadows::Describe(Fields& fields) {
    fields.Optional("shadowsMaskMaterial", m_shadowsMaskMaterial);
    fields.Optional("layerMask", m_layerMask);
}

void FakeShadows::Inject(Container& services) {
    m_renderer = &services.Get<World>().Get<RenderSystem>();
}

void FakeShadows::OnSwitchedOn() {
    m_drawing = m_renderer->beforeCamera.Subscribe([this](Camera& camera) { RenderShadows(camera); });
}

void FakeShadows::RenderShadows(Camera& camera) {
    if (!m_shadowsMaskMaterial || m_layerMask.bits == 0) return;
    RenderSystem& render = *m_renderer;
    // They stand in for the shadow map, and would darken its shadows twice.
    if (render.quality.shadows) return;
    const Viewpoint view = camera.View();
    for (const Handle<Renderer>& renderer : render.Contents().renderers) {
        auto* mesh = dynamic_cast<MeshRenderer*>(renderer.Get());
        // The null test on the cast comes first because the list holds renderers of other kinds
        // too, and the later tests read the mesh renderer's own fields.
        if (!mesh || !mesh->mesh || mesh->shadows == ShadowCasting::Off || !m_layerMask.Contains(mesh->Owner().Layer())) continue;
        if (!view.Sees(mesh->WorldBounds())) continue;
        render.DrawOnce({.mesh = mesh->mesh,
                         .material = m_shadowsMaskMaterial,
                         .transform = mesh->Owner().LocalToWorld(),
                         .layer = mesh->Owner().Layer()});
    }
}

namespace {

/// The bend data moved into the colours, and the texture coordinates that the plant's shader does not read dropped. The
/// first set stays, with the share of the wind that each vertex takes.
MeshData Modified(MeshData data) {
    // The third set is indexed by vertex below, so it must match the positions in size; otherwise
    // the colours stay as they are.
    if (!data.colors.empty() && data.uvs[2].size() == data.positions.size()) {
        for (size_t i = 0; i < data.colors.size(); ++i) {
            data.colors[i].g = data.uvs[2][i].x;
            data.colors[i].b = data.positions[i].y;
        }
    }
    // This must follow the colour step, which still reads set 2.
    for (int channel = 1; channel < 4; ++channel) data.uvs[channel].clear();
    return data;
}

}  // namespace

std::map<const Mesh*, Foliage::Stored>& Foliage::StoredMeshes() {
    // Created on first use and shared by all plants. The keys are plain addresses that keep no
    // source alive; each plant's m_source does that.
    static std::map<const Mesh*, Stored> meshes;
    return meshes;
}

std::shared_ptr<Mesh> Foliage::StoredCopy(const Mesh* source) {
    const auto found = StoredMeshes().find(source);
    return found == StoredMeshes().end() ? nullptr : found->second.copy;
}

std::shared_ptr<Mesh> Foliage::ModifiedMesh(const Mesh& mesh) {
    // The far version, when there is one, is changed alike so that the copy keeps its level of detail.
    const Mesh& coarse = mesh.Coarse();
    auto copy = std::make_shared<Mesh>(Modified(mesh.Data()),
                                       &coarse == &mesh ? nullptr : std::make_shared<Mesh>(Modified(coarse.Data())));
    copy->SetAssetName(fmt::format("{}_Modified", mesh.AssetName()));
    return copy;
}

void Foliage::CalculateBendFactor(Mesh& mesh) {
    MeshData& data = mesh.Edit();
    for (size_t i = 0; i < data.colors.size() && i < data.positions.size(); ++i) {
        const Vec3 p = data.positions[i];
        // A height of 3 gives 3 * 0.3 = 0.9; heights below the origin give 0, because the second
        // factor is clamped.
        data.colors[i].b = p.y * std::max(0.1f * p.y, 0.0f);
        data.colors[i].a = Length(p);
    }
}

void Foliage::AdjustMesh() {
    // Edits the renderer's current mesh in place; if that is the shared copy, every plant showing
    // it changes too.
    if (auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->mesh) CalculateBendFactor(*renderer->mesh);
}

void Foliage::OnSwitchedOn() {
    m_filter = GetComponent<MeshRenderer>();
    if (!m_filter || !m_filter->mesh) return;
    m_source = m_filter->mesh;
    // Indexing creates an empty entry for the first plant of a mesh, which then builds the copy;
    // later plants only raise the count.
    Stored& stored = StoredMeshes()[m_source.get()];
    if (!stored.copy) stored.copy = ModifiedMesh(*m_source);
    ++stored.users;
    m_filter->mesh = stored.copy;
}

void Foliage::OnSwitchedOff() {
    if (!m_source) return;
    const auto found = StoredMeshes().find(m_source.get());
    // If something else has since put another mesh on the renderer, that mesh stays.
    if (found != StoredMeshes().end() && m_filter && m_filter->mesh == found->second.copy) {
        m_filter->mesh = m_source;
        // Other plants may still show the copy: it goes only with the last of them.
        if (--found->second.users <= 0) {
            found->second.copy->Edit().Clear();
            StoredMeshes().erase(found);
        }
    }
    // A null source marks the plant as holding no share, so a second switch-off returns at once.
    m_source = nullptr;
}

void RopeAnchor::Describe(Fields& fields) {
    fields.Optional("numSegments", numSegments);
    fields.Optional("length", length);
}

void RopeLine::Describe(Fields& fields) {
    fields.Optional("Dt", Dt);
}

}  // namespace Orv
