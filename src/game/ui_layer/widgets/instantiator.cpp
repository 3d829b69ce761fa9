/*
 * Loads the templates under a path and instantiates them on creation, on the first frame or on
 * demand, as the method says. The instances are kept by handle for InstantiateAll and DestroyAll.
 */
#include "game/ui_layer/widgets/instantiator.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Orv {

Instantiator& Instantiator::Create(SceneObject& object, std::string path) {
    auto& instantiator = object.AddComponent<Instantiator>();
    instantiator.m_path = std::move(path);
    return instantiator;
}

void Instantiator::Describe(Fields& fields) {
    fields.Optional("path", m_path);
    fields.Optional("setParent", m_setsParent);
    fields.Optional("check", m_skipsExisting);
    fields.Optional("method", m_method);
}

void Instantiator::OnCreated() {
    if (m_method == Method::OnCreated) Instantiate();
}

void Instantiator::Inject(Container& services) {
    // Instantiate dereferences the resources, so they must be filled before it is called by any
    // route.
    services.Fill(m_resources, m_world);
}

void Instantiator::OnFirstFrame() {
    if (m_method == Method::OnFirstFrame) Instantiate();
}

void Instantiator::Instantiate() {
    m_instances.clear();
    for (const auto& source : m_resources->LoadAll<Template>(m_path)) {
        const bool isSkipped = m_skipsExisting && m_world->FindObject(source->Root()->name);
        // A skipped template still adds a null entry, so entries match the templates in order, and
        // Instantiated() is true even if all were skipped.
        m_instances.emplace_back(isSkipped ? nullptr : &Engine::Instantiate(*source, m_setsParent ? &Owner() : nullptr));
    }
    // Sent once after the whole folder, also when it held no templates.
    Event(Message::Instantiated);
}

void Instantiator::DestroyAll() {
    for (const auto& instance : m_instances) {
        if (instance) instance->Destroy();
    }
    // Comes last, as the list of instances belongs to this component.
    DestroyComponent();
}

}  // namespace Orv
