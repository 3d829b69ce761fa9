#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// Whether a renderer is drawn into the shadow map, and whether only there.
ENUM(ShadowCasting, Off, On, ShadowsOnly);

/// A component that cameras draw, on its object's layer.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first material, which others may share.
    const std::shared_ptr<Material>& SharedMaterial() const { return materials.at(0); }
    void SetMaterial(std::shared_ptr<Material> material);
    /// The first material, replaced by a copy of this renderer's own the first time.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;
    /// Whether there is anything to draw.
    virtual bool IsDrawable() const = 0;
    /// Whether it is within the main camera's view.
    bool IsVisible() const;
    virtual void Submit(DrawList& list, const Bounds& bounds) = 0;

    std::vector<std::shared_ptr<Material>> materials;  ///< A mesh is drawn whole with each.
    PropertyBlock overrides;                           ///< For a mesh: these win over its materials' properties.
    ShadowCasting shadows;
    float cullDistance = kInfinity;  ///< Metres beyond which it is not drawn.
    int sortingOrder = 0;            ///< Within its material's queue, higher draws later: decals over decals.

protected:
    Renderer(std::string_view materialPath, ShadowCasting shadows);

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    std::shared_ptr<Material> m_ownMaterial;
};

}  // namespace Engine
