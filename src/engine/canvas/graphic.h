#pragma once

#include <memory>

#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"

namespace Engine {

class Atlas;
struct CanvasMesh;
class Material;
struct ScreenPlace;

/// A component that reworks the mesh of the graphic on its object each time it is built.
class IMeshEffect : public virtual Object {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;
};

/// A component that chooses the material with which the graphic on its object is drawn.
class IMaterialModifier : public virtual Object {
public:
    virtual std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> base) = 0;
};

/// Something that is drawn in its object's rectangle. An object has at most one.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    RectTransform& Rect() const { return RectTransform::Of(Owner()); }
    Engine::Color Color() const { return m_color; }
    void SetColor(Engine::Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// Null for the plain one. Any other costs a draw call of its own.
    const std::shared_ptr<Engine::Material>& Material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_material = std::move(material); }
    /// Whether the pointer stops here, however transparent the colour is.
    bool IsHitTarget() const { return m_isHitTarget; }
    void SetIsHitTarget(bool isHitTarget) { m_isHitTarget = isHitTarget; }

    /// The size that shows all of it, the height being that for the present width.
    virtual float PreferredSize(int axis) const = 0;
    virtual bool IsVisible() const { return m_color.a > 0; }
    /// Builds the mesh and lets the object's effects work on it.
    void Paint(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place);

protected:
    /// Counts a layout input changed when a layout pass reads this graphic's preferred size.
    void TouchLayout() const {
        if (const RectTransform* rect = RectTransform::Find(Owner()); !rect || rect->FeedsLayout()) LayoutInputs::Touch();
    }
    virtual void Build(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place) const = 0;

private:
    Engine::Color m_color = Engine::Color::White();
    std::shared_ptr<Engine::Material> m_material;
    bool m_isHitTarget = false;
};

}  // namespace Engine
