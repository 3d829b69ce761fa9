#pragma once

#include "engine/assets/asset.h"
#include "engine/decisions/nodes.h"
#include "engine/scene/component.h"

namespace Engine {

class Resources;
class World;

/// A decision graph as authored. Each agent runs a copy of its own.
class DecisionGraph final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// A copy of the graph, whose nodes `resources` make.
    std::unique_ptr<Decisions::Action> Instantiate(Resources& resources) const;
    /// The seconds until the next tick: they vary, so that agents neither think in the same frame nor act in step.
    float DrawInterval() const;

private:
    Json m_root;
    Vec2 m_interval{0.2f};  ///< Seconds; least and most.
};

/// The component that knows an agent's context.
class IContextProvider : public virtual Object {
public:
    /// Null while there is none; the tick is skipped then.
    virtual Decisions::Context* GetContext() = 0;
};

/// Ticks decision graphs for the context provider on its object or above it.
class DecisionMaker final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    /// One running graph.
    struct Mind {
        std::shared_ptr<DecisionGraph> graph;
        std::unique_ptr<Decisions::Action> root;
        float nextTick = 0;  ///< Game time.
    };

    void OnFrame() override;

    std::vector<Mind> m_minds;
    Handle<IContextProvider> m_provider;
};

/// Lets data files name the classes of this module.
void RegisterDecisions(World& world);

}  // namespace Engine
