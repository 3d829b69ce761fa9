/*
 * Builds running copies of authored decision graphs and ticks each on its own timer. A graph keeps
 * its root as JSON, so each agent's copy gets fresh nodes and shares no node state. The component
 * makes its copies while its fields are read, and in each frame runs those that are due.
 */
#include "engine/decisions/decision_maker.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace Engine {

void DecisionGraph::Describe(Fields& fields) {
    fields.Optional("interval", m_interval);
    fields.Required("do", m_root);
}

std::unique_ptr<Decisions::Action> DecisionGraph::Instantiate(Resources& resources) const {
    const FieldScope scope{resources, [this] { return "the decision graph " + AssetName(); }, {}};
    return Field(m_root, scope).As<std::unique_ptr<Decisions::Action>>();
}

float DecisionGraph::DrawInterval() const {
    return Random::Logic().Range(m_interval.x, m_interval.y);
}

void DecisionMaker::Describe(Fields& fields) {
    std::vector<std::shared_ptr<DecisionGraph>> graphs;
    fields.Required("graphs", graphs);
    for (const auto& graph : graphs) m_minds.push_back({graph, graph->Instantiate(GetWorld().GetResources())});
}

void DecisionMaker::OnFrame() {
    if (!m_provider) m_provider = Owner().GetComponentInParent<IContextProvider>();
    for (Mind& mind : m_minds) {
        if (Time::Now() < mind.nextTick) continue;
        Decisions::Context* context = m_provider ? m_provider->GetContext() : nullptr;
        // Leaves before `nextTick` moves, so a due graph stays due until there is a context.
        if (!context) return;
        // Counted from now, so a long pause leads to one tick and not to a row of them.
        mind.nextTick = Time::Now() + mind.graph->DrawInterval();
        mind.root->Execute(*context);
    }
}

void RegisterDecisions(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<DecisionGraph>();
    classes.Add<DecisionMaker>();
    classes.Add<Decisions::FirstScore>();
    classes.Add<Decisions::HighestScore>();
    classes.Add<Decisions::Sequence>();
}

}  // namespace Engine
