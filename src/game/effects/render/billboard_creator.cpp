/*
 * Turns a model into a strip of pictures taken from all round it, and describes flat meshes that
 * show them. Grab has to come first: it measures the model, photographs it and stores the box that
 * the other two steps need. SaveTexture then writes the picture with its frame count and box, and
 * ImpostorOf builds the matching asset, one quad for each frame.
 */
#include "game/effects/render/billboard_creator.h"

#include "engine/assets/fields.h"
#include "engine/render/frame_atlas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace Orv {

void BillboardCreator::Describe(Fields& fields) {
    fields.Required("objectToRender", m_objectToRender);
    fields.Optional("imageWidth", m_imageWidth);
    fields.Optional("imageHeight", m_imageHeight);
    fields.Optional("atlasSize", m_atlasSize);
    // FrameCount divides by the width and the aspect divides by the height, so neither may be 0. A
    // frame no wider than the atlas guarantees at least one frame; the defaults give 2048 / 128 =
    // 16.
    if (m_imageWidth < 1 || m_imageHeight < 1 || m_imageWidth > static_cast<int>(m_atlasSize))
        fields.Fail(fmt::format("a frame of {}x{} pixels does not fit an atlas {} wide", m_imageWidth, m_imageHeight,
                                static_cast<int>(m_atlasSize)));
}

Bitmap BillboardCreator::Grab() {
    SceneObject& model = Instantiate(*m_objectToRender);
    // The object's own space: frames turn round its upright axis, whatever part of it reaches farthest.
    const Mat4 toModel = model.WorldToLocal();
    float reach = 0;
    Vec2 heights{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        // Disabled and shadow-only renderers must not enlarge the frame.
        if (!renderer->IsEnabled() || renderer->shadows == ShadowCasting::ShadowsOnly) continue;
        for (const Vec3& world : renderer->Bake().positions) {
            const Vec3 point = TransformPoint(toModel, world);
            reach = std::max(reach, Length(Vec2(point.x, point.z)));
            heights = {std::min(heights.x, point.y), std::max(heights.y, point.y)};
        }
    }
    // The range starts inverted, so it is still inverted if no vertex was seen. The copy is
    // destroyed before the throw because nothing else here would remove it.
    if (heights.x > heights.y) {
        model.Destroy();
        throw DataError(fmt::format("{}: there is nothing to photograph in {}", Owner().Name(), m_objectToRender->AssetName()));
    }
    const float aspect = static_cast<float>(m_imageWidth) / static_cast<float>(m_imageHeight);
    const float middle = (heights.x + heights.y) / 2;
    // Dividing reach by aspect gives the half height at which the half width equals the reach.
    // Heights 0 to 6 with reach 2 and aspect 1 give 1.01 * 3 = 3.03, and a box from -0.03 to 6.03.
    const float halfHeight = 1.01f * std::max((heights.y - heights.x) / 2, reach / aspect);
    const float halfWidth = halfHeight * aspect;
    m_box = Rect{-halfWidth, middle - halfHeight, 2 * halfWidth, 2 * halfHeight};

    const int frames = FrameCount();
    // The bake tool makes this creator in a bare world, where no container injects it.
    Bitmap picture = System<RenderSystem>().Photograph(
        model, {.width = m_imageWidth * frames,
                .height = m_imageHeight,
                .angles = {0, 180, 0},
                .margin = 0,
                .focus = Bounds{Vec3(0, middle, 0), Vec3(halfWidth, halfHeight, std::max(reach, 0.01f))},
                .frames = frames});
    model.Destroy();
    for (size_t pixel = 0; pixel < picture.bytes.size(); pixel += 4) {
        if (picture.bytes[pixel] != 0) picture.bytes[pixel + 3] = 255;
    }
    // Set last, so a first grab that throws leaves the other two methods refusing to run.
    m_grab = true;
    return picture;
}

Json BillboardCreator::ImpostorOf(std::string_view material) const {
    if (!m_grab) throw std::logic_error("Nothing was grabbed to be shown");
    const int frames = FrameCount();
    const float width = 1.0f / static_cast<float>(frames);
    const Vec2 low = m_box.Min();
    const Vec2 high = m_box.Max();
    Json meshes = Json::Array();
    // An impostor shows view k while the camera lies about 112.5 - (k + 0.5) * 360 / frames degrees round from its forward
    // axis, and frame f was photographed from f * 360 / frames degrees.
    const int first = static_cast<int>(std::lround(112.5 * frames / 360.0 - 0.5));
    for (int view = 0; view < frames; ++view) {
        // Views run against the order of the photographs. With 16 frames first is 5: view 0 shows
        // frame 5, view 5 shows frame 0, and view 6 gives -1, which the added count wraps to 15.
        const int frame = ((first - view) % frames + frames) % frames;
        // The strip is a single row, so a frame takes the full height and a slice of the width:
        // frame 5 of 16 spans 0.3125 to 0.375.
        const float left = static_cast<float>(frame) * width;
        meshes.Push(Json::Object({
            {"vertices", Json::Array({Json::Array({low.x, low.y, 0}), Json::Array({low.x, high.y, 0}),
                                      Json::Array({high.x, high.y, 0}), Json::Array({high.x, low.y, 0})})},
            {"uv", Json::Array({Json::Array({left, 0}), Json::Array({left, 1}), Json::Array({left + width, 1}),
                                Json::Array({left + width, 0})})},
            {"indices", Json::Array({0, 1, 2, 0, 2, 3})},
        }));
    }
    return Json::Object({{"type", "ImpostorAsset"}, {"material", material}, {"axis", "Up"}, {"meshes", std::move(meshes)}});
}

void BillboardCreator::SaveTexture(const Bitmap& texture, const std::filesystem::path& filePath) const {
    if (!m_grab) throw std::logic_error("Nothing was grabbed to be saved");
    WriteWholeFile(filePath, FrameAtlas::Encode(texture, FrameCount(), m_box));
}

}  // namespace Orv
