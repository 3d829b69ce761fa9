#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object: fine when near, coarse when far.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr);

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    bool IsDrawable() const override { return mesh && !m_isMerged; }
    void Submit(DrawList& list, const Bounds& bounds) override;

    /// The fine mesh as it stands in the world now.
    virtual MeshData Bake();
    /// Offers the mesh for merging with its neighbours. It is drawn alone again once it moves or gets another look.
    void MakeStatic();
    bool IsStatic() const { return m_isStatic; }

    std::shared_ptr<Mesh> mesh;

protected:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    friend class StaticBatches;

    bool m_isStatic = false;
    bool m_isMerged = false;
};

/// Makes every mesh at or below its object static.
class StaticScenery final : public Component {
    void OnCreated() override;
};

}  // namespace Engine
