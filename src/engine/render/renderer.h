#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// Whether a renderer is drawn into the shadow map, and whether only there.
ENUM(ShadowCasting, Off, On, ShadowsOnly);

/// Whether a renderer takes its light from the light probes around it.
ENUM(LightProbeUsage, Off, BlendProbes);

/// Where a renderer's baked light lies. The levels of a detail group share it; the forward renderer bakes and draws none.
struct LightmapSettings {
    void Describe(Fields& fields);

    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    int index = -1;                        ///< Of the baked map; -1 for none.
    Vec4 scaleOffset{1, 1, 0, 0};          ///< Scale and offset of its part of that map, as shares of the map.
    int realtimeIndex = -1;                ///< Of the map lit at run time; -1 for none.
    Vec4 realtimeScaleOffset{1, 1, 0, 0};  ///< The same for the map lit at run time.
};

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
    LightmapSettings lightmap;

protected:
    Renderer(std::string_view materialPath, ShadowCasting shadows);

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    std::shared_ptr<Material> m_ownMaterial;
};

}  // namespace Engine
