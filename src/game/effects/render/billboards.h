#pragma once

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RenderSystem;
class Camera;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Orv {

/// One view of an impostor: a flat mesh with its own place in the atlas.
struct ImpostorMesh {
    void Describe(Fields& fields);
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> indices;
};

/// The views of an object from every side, with the atlas material they share.
class ImpostorAsset final : public Asset {
public:
    NESTED_ENUM(Axis, Free, Up);
    void Describe(Fields& fields) override;

    std::shared_ptr<Material> material;
    Axis axis = Axis::Free;
    std::vector<ImpostorMesh> meshes;
    int frameSkip = 5;
};

/// Stands in for an object far away: turns about its parent's up axis to face each camera and shows the view from that side.
class ImpostorRenderer final : public Component {
public:
    void Inject(Container& services) override;
    /// Frame k covers the angles from 112.5 - (k + 1) * 360 / count up to 112.5 - k * 360 / count degrees, measured as
    /// atan2(x, z) in the parent's axes, the upper one included.
    static int GetFrame(Vec3 target, const SceneObject& transform, int count);

    void Describe(Fields& fields) override;
    void UpdateImposter(Camera& camera);
    int Frame() const { return m_frame; }

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { m_drawing = {}; }
    void InitImposter();

    std::shared_ptr<ImpostorAsset> m_impostor;
    int m_imagesCount = 0;
    int m_frame = 0;
    std::vector<std::shared_ptr<Mesh>> m_meshes;
    Subscription m_drawing;
    RenderSystem* m_renderer = nullptr;
};

}  // namespace Orv

namespace Tamric::BillboardSystem {

using namespace Engine;

/// An atlas of an object seen from every side in one strip, and the flat meshes that show it.
class BillboardsSO final : public Asset {
public:
    NESTED_ENUM(TextureSize, x16 = 16, x32 = 32, x64 = 64, x128 = 128, x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048,
                x4096 = 4096);

    /// One billboard's mesh; its texture coordinates show frame 0.
    struct BillboardMesh {
        void Describe(Fields& fields);
        float frameShift = 0.125f;  ///< Of the texture's width: one frame.
        Vec2 pivot{0};
        std::vector<Vec3> vertices;
        std::vector<Vec2> uv;
        std::vector<int> indices;
    };

    void Describe(Fields& fields) override;

    int Count() const { return static_cast<int>(mesh.size()); }
    /// Half a frame's angle, in degrees.
    float Delta() const { return 360.0f / static_cast<float>(frameCount) * 0.5f; }
    /// Gives the material the atlas, once it is sure that the atlas was baked for these frames.
    void OnLoaded() override;

    std::vector<std::shared_ptr<Template>> sources;
    TextureSize atlasWidth = TextureSize::x1024;
    TextureSize atlasHeight = TextureSize::x512;
    TextureSize frameWidth = TextureSize::x128;
    int frameCount = 8;
    std::shared_ptr<Texture> diffuseAtlas;
    std::shared_ptr<Texture> normalAtlas;
    bool extractOpacity = false;
    std::vector<BillboardMesh> mesh;
    std::shared_ptr<Material> material;
    int skipFrames = 5;
    bool needMeshUpdate = true;
};

/// A flat stand-in that turns about its up axis toward each camera and shifts its texture across the atlas's frames. It
/// updates on one rendered frame in `skipFrames`, each billboard on a phase of its own.
class BillboardRender final : public Component {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;
    void BillboardUpdate(Camera& camera);
    /// Writes the coordinates of a frame, and the blend toward the next, into the mesh.
    void FrameChanger(int frame, float blend);

    int CurrentFrame() const { return m_currentFrame; }
    const std::shared_ptr<Mesh>& DynamicMesh() const { return m_dynamicMesh; }

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { m_drawing = {}; }
    void GenMesh();

    std::shared_ptr<BillboardsSO> m_billboardsContainer;
    int m_billboardNumber = 0;
    Handle<MeshRenderer> m_meshFilter;
    std::shared_ptr<Mesh> m_dynamicMesh;
    std::vector<Vec2> m_originalUV;
    int m_randomRenderFrame = 0;
    int m_oldFrame = -1;
    int m_currentFrame = 0;
    bool m_blendFrames = false;
    std::vector<Vec4> m_uvShift;
    Subscription m_drawing;
    RenderSystem* m_renderer = nullptr;
};

}  // namespace Tamric::BillboardSystem

namespace Orv {

/// The settings with which the editor turns trees' billboards into impostors. Nothing in the game reads them.
class SpeedTreeBillboardConverter final : public Asset {
public:
    NESTED_ENUM(MaxSize, x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048, x4096 = 4096);

    /// One tree's billboard and the impostor that it fills.
    struct ConvertData {
        void Describe(Fields& fields);
        bool rotated = false;
        std::shared_ptr<Tamric::BillboardSystem::BillboardsSO> sourceBillboard;
        std::shared_ptr<ImpostorAsset> impostor;
    };

    void Describe(Fields& fields) override;

    std::string atlasName = "atlas";
    MaxSize maxSize = MaxSize::x2048;
    bool fixDensityAlpha = true;
    bool extractAlpha = false;
    bool extractNormalmap = true;
    std::vector<ConvertData> data;
};

}  // namespace Orv
