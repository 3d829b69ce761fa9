/*
 * Turns template documents into trees of live objects, in stages. `ReadNode` parses a document
 * into nodes that copies share; an `Assembly` then builds all objects and attaches their
 * components, and after that reads the components' fields, so that a field can refer to any object
 * of the copy. `Finish` injects services, creates the components and switches them on. `m_parts`
 * carries the components from stage to stage, parents first.
 */
#include "engine/scene/template.h"

#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// `name` is the default that a "name" field replaces; children start with an empty one.
std::shared_ptr<const TemplateNode> ReadNode(const Field& field, const std::string& file, std::string name) {
    const auto node = std::make_shared<TemplateNode>(file, std::move(name));
    Fields fields(field);
    fields.Optional("name", node->name);
    fields.Optional("tag", node->tag);
    fields.Optional("active", node->isActive);
    fields.Optional("position", node->position);
    fields.Optional("rotation", node->rotation);
    fields.Optional("scale", node->scale);
    fields.Optional("components", node->components);
    // Without this field the layer stays unset, and a copy takes its parent's layer.
    if (fields.Take("layer")) node->layer = ReadLayer(field.Member("layer"));
    if (fields.Take("children")) {
        const Field children = field.Member("children");
        for (std::size_t i = 0; i < children.Raw().Items().size(); ++i)
            node->children.push_back(ReadNode(children.Item(i), file, ""));
    }
    // Has to follow the reading of all known fields, or they would count as unknown.
    fields.RejectUnknown();
    return node;
}

SceneObject& ParentOf(const Placement& placement) {
    // A copy without a parent goes to the top of the running world's active scene.
    return placement.parent ? *placement.parent : World::Current().ActiveScene().Top();
}

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text) {
    std::string file = "inline template";
    std::string error;
    const auto parsed = Json::Parse(text, &error);
    if (!parsed) throw DataError(file + ": " + error);
    // An inline template belongs to no scene yet: the running world's resources read it.
    Resources& resources = Resources::Current();
    const Json document = resources.Documents().Expand(*parsed, file);
    const FieldScope scope{resources, [&] { return file; }};
    auto result = std::make_shared<Template>();
    Field(document, scope).Read(*result);
    return result;
}

void Template::Describe(Fields& fields) {
    const Field& whole = fields.Whole();
    m_root = ReadNode(whole, whole.Path(), AssetName());
}

Assembly::Assembly(const Template& source, const Placement& placement) {
    Build(source.Root(), placement);
}

// Copies the template node that the original was made from, not its present state. Objects below a
// copy's root have such a node too, so they can be cloned by themselves.
Assembly::Assembly(const SceneObject& original, const Placement& placement) {
    if (!original.m_source) throw std::logic_error(original.Path() + " was not made from a template");
    Build(original.m_source, placement);
}

Assembly::Assembly(std::unique_ptr<Component> component, SceneObject& parent)
    : m_root(parent.CreateChild(component->ClassName())) {
    // This part has no node, key or fields, which is fine because `Describe` runs only from
    // `Build`.
    m_parts.push_back({m_root->Attach(std::move(component))});
}

void Assembly::Build(const std::shared_ptr<const TemplateNode>& source, const Placement& placement) {
    m_root = ParentOf(placement).CreateChild(source->name);
    try {
        BuildObject(*m_root, source);
        // The placement overrides the root's pose from the template, and is in world space, unlike
        // the template's.
        if (placement.position) m_root->SetPosition(*placement.position);
        if (placement.rotation) m_root->SetRotation(*placement.rotation);
        for (const Part& part : m_parts) Describe(part);
    } catch (...) {
        // The returned owner is dropped, which destroys the half-built tree at once. No component
        // has been created yet.
        m_root->Detach();
        throw;
    }
}

void Assembly::BuildObject(SceneObject& object, const std::shared_ptr<const TemplateNode>& node) {
    object.m_source = node;
    object.m_tag = node->tag;
    object.m_layer = node->layer.value_or(object.m_layer);
    object.m_isActive = node->isActive;
    // `CreateChild` copied the parent's effective flag, so this gives "parent active and own flag
    // set". It must be right before the children are made, as they copy it in turn.
    object.m_isActiveInHierarchy &= node->isActive;
    // Written without `MarkMoved`, since a new object's pose is stale from the start.
    object.m_localPosition = node->position;
    object.m_localRotation = node->rotation;
    object.m_localScale = node->scale;

    Resources& resources = object.GetScene().GetWorld().GetResources();
    for (const auto& [key, fields] : node->components) {
        if (fields.IsNull()) continue;
        // The part from '#' on only tells keys apart: "Light" and "Light#2" both make a "Light".
        std::unique_ptr<Object> made = resources.Classes().Create(key.substr(0, key.find('#')));
        // Checked while `made` still owns the object, so a class that is no component is freed
        // when this throws.
        if (!dynamic_cast<Component*>(made.get())) {
            throw DataError(fmt::format("{}: {}: unknown component class \"{}\"", node->file, object.Path(), key));
        }
        Component& component = object.Attach(std::unique_ptr<Component>(dynamic_cast<Component*>(made.release())));
        // The pointers lead into the node, which `object.m_source` keeps alive.
        m_parts.push_back({component, node.get(), &key, &fields});
    }
    for (const auto& child : node->children) BuildObject(object.CreateChild(child->name), child);
}

void Assembly::Describe(const Part& part) const {
    SceneObject& owner = part.component->Owner();
    const FieldScope scope{
        owner.GetScene().GetWorld().GetResources(),
        [&] { return fmt::format("{}: {}: {}", part.node->file, owner.Path(), *part.key); },
        [&](std::string_view path, FieldScope::Filter accepts) { return Resolve(owner, path, accepts); },
    };
    const Field field(*part.fields, scope);
    Fields fields(field);
    fields.Optional("enabled", part.component->m_isEnabled);
    part.component->Describe(fields);
    fields.RejectUnknown();
}

// Looks from the component's owner outwards, so the nearest match wins: on Car/Door, "Handle"
// means Door/Handle before Car/Handle. The object itself is offered before its components, and if
// none is accepted the search goes on at the parent. It climbs no higher than the copy's root, and
// paths that start with '.' don't climb at all.
Object* Assembly::Resolve(SceneObject& from, std::string_view path, bool (*accepts)(Object&)) const {
    if (SceneObject* target = from.Find(path)) {
        if (accepts(*target)) return target;
        for (const auto& component : target->m_components) {
            if (accepts(*component)) return component.get();
        }
    }
    return m_root == &from || path.starts_with('.') ? nullptr : Resolve(*from.m_parent, path, accepts);
}

void Assembly::Inject(Container& services) const {
    for (const Part& part : m_parts) part.component->Inject(services);
}

SceneObject& Assembly::Create() const {
    // Two passes, so that each component has been created before the first one is switched on.
    for (const Part& part : m_parts) part.component->Create();
    for (const Part& part : m_parts) part.component->RefreshSwitch();
    return *m_root;
}

SceneObject& Assembly::Finish() const {
    try {
        Scene& scene = m_root->GetScene();
        if (Container* services = scene.GetWorld().ServicesFor(scene)) Inject(*services);
    } catch (...) {
        // Here the copy goes through the end-of-frame queue, unlike in `Build`, which removes it
        // at once.
        m_root->Destroy();
        throw;
    }
    return Create();
}

SceneObject& Instantiate(const Template& source, const Placement& placement) {
    return Assembly(source, placement).Finish();
}

SceneObject& Instantiate(std::string_view resourcePath, const Placement& placement) {
    // Loads from the resources of the world that the copy will join.
    Resources& resources = ParentOf(placement).GetScene().GetWorld().GetResources();
    return Instantiate(*resources.Load<Template>(resourcePath), placement);
}

SceneObject& Clone(const SceneObject& original, const Placement& placement) {
    const Assembly copy(original, placement);
    // The copy's own flag is set even if its template says inactive; below an inactive parent it
    // still has no effect.
    copy.Root().SetActive(true);
    return copy.Finish();
}

}  // namespace Engine
