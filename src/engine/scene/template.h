#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace Engine {

/// One object of a template, with all that it inherits worked in.
struct TemplateNode {
    std::string file;
    std::string name;
    std::string tag;
    std::optional<int> layer;  ///< The parent's when absent.
    bool isActive = true;
    Vec3 position{0};  ///< Metres, in the parent's space.
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    OrderedMap<std::string, Json> components;  ///< Fields by class name; "Class#2" names a second one of a class.
    std::vector<std::shared_ptr<const TemplateNode>> children;
};

/// A tree of objects to make copies of: a scene, a unit, a window.
///
/// A reference in a component's fields is a path from its own object (`SceneObject::Find`). When that leads nowhere, the same
/// path is tried from each ancestor within the template, nearest first.
class Template final : public Asset {
public:
    /// A template that is in no file.
    static std::shared_ptr<Template> Parse(std::string_view text);

    void Describe(Fields& fields) override;

    const std::shared_ptr<const TemplateNode>& Root() const { return m_root; }

private:
    std::shared_ptr<const TemplateNode> m_root;
};

/// Where a new object goes.
struct Placement {
    Placement(SceneObject* under = nullptr) : parent(under) {}
    Placement(SceneObject& under) : parent(&under) {}
    Placement(const Handle<SceneObject>& under) : parent(under.Get()) {}
    Placement(const Vec3& at, const Quat& turned, SceneObject* under = nullptr) : parent(under), position(at), rotation(turned) {}

    SceneObject* parent = nullptr;  ///< Null is the top of the active scene.
    std::optional<Vec3> position;   ///< In the world. Absent keeps the template's local pose.
    std::optional<Quat> rotation;
};

/// A tree that is built and described but has not run yet, for whoever has work to do between the steps of `Instantiate`.
class Assembly {
public:
    Assembly(const Template& source, const Placement& placement);
    /// From the template node that `original` was made from.
    Assembly(const SceneObject& original, const Placement& placement);
    /// A new object with just this component.
    Assembly(std::unique_ptr<Component> component, SceneObject& parent);

    SceneObject& Root() const { return *m_root; }

    void Inject(Container& services) const;

    /// Runs all `OnCreated`, parents first, and then all `OnSwitchedOn`.
    SceneObject& Create() const;

    /// Injects from the container of its scene, and creates.
    SceneObject& Finish() const;

private:
    /// A component made from the template, with the node and the fields that it is built from.
    struct Part {
        Handle<Component> component;
        const TemplateNode* node = nullptr;
        const std::string* key = nullptr;
        const Json* fields = nullptr;
    };

    void Build(const std::shared_ptr<const TemplateNode>& source, const Placement& placement);
    void BuildObject(SceneObject& object, const std::shared_ptr<const TemplateNode>& node);
    void Describe(const Part& part) const;
    Object* Resolve(SceneObject& from, std::string_view path, bool (*accepts)(Object&)) const;

    Handle<SceneObject> m_root;
    std::vector<Part> m_parts;
};

/// Builds the tree, resolves its references, injects it and runs its creation hooks. Broken data throws a `DataError`.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});
SceneObject& Instantiate(std::string_view resourcePath, const Placement& placement = {});

/// Makes another of an object that came from a template, as it was authored, and active.
SceneObject& Clone(const SceneObject& original, const Placement& placement = {});

}  // namespace Engine
