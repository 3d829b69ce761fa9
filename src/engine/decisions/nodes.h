#pragma once

#include <memory>
#include <vector>

#include "engine/assets/fields.h"

/// The nodes of decision graphs. In a file each is an object whose "type" names a registered class.
namespace Engine::Decisions {

/// What an agent knows. Nodes may change it.
class Context {
public:
    virtual ~Context() = default;
};

/// A part of one agent's graph, free to keep state between ticks.
class Node : public virtual Object {
public:
    virtual void Describe(Fields& fields) {}
};

std::unique_ptr<Node> ReadNode(const Field& field);

template <std::derived_from<Node> T>
void ReadField(const Field& field, std::unique_ptr<T>& target) {
    std::unique_ptr<Node> node = ReadNode(field);
    field.Expect(dynamic_cast<T*>(node.get()) != nullptr, "a " + TypeName(typeid(T)));
    target.reset(dynamic_cast<T*>(node.release()));
}

/// Something to do. In a file, a list of actions stands for their `Sequence`.
class Action : public Node {
public:
    virtual void Execute(Context& context) = 0;
};

/// Rates the situation. A scorer may have side effects: it is asked at most once a tick.
class Scorer : public Node {
public:
    void Describe(Fields& fields) override;
    virtual float Score(Context& context) = 0;

    float score = 1;  ///< What it scores when it holds, in the selector's own points.
    bool isDisabled = false;
};

/// Rates one of several things that an action can choose from.
template <class Option>
class OptionScorer : public Node {
public:
    void Describe(Fields& fields) override { fields.Optional("isDisabled", isDisabled); }
    virtual float Score(Context& context, Option& option) = 0;

    bool isDisabled = false;
};

/// The first option with the highest sum of scores; null when there is none.
template <class Option>
Option* BestOption(Context& context, const std::vector<Option*>& options,
                   const std::vector<std::unique_ptr<OptionScorer<Option>>>& scorers) {
    Option* best = nullptr;
    float bestSum = std::numeric_limits<float>::lowest();
    for (Option* option : options) {
        float sum = 0;
        for (const auto& scorer : scorers) sum += scorer->isDisabled ? 0 : scorer->Score(context, *option);
        if (sum <= bestSum) continue;
        best = option;
        bestSum = sum;
    }
    return best;
}

/// Scorers and the action that they speak for.
struct Qualifier {
    std::string name;  ///< For the reader of the file.
    std::vector<std::unique_ptr<Scorer>> scorers;
    bool needsAll = false;  ///< The sum is 0 as soon as one scorer gives 0 or less, and the later ones are not asked.
    std::unique_ptr<Action> action;

    void Describe(Fields& fields);
    float Score(Context& context) const;
};

/// Does all of its actions in order.
class Sequence final : public Action {
public:
    void Describe(Fields& fields) override { fields.Required("actions", actions); }
    void Execute(Context& context) override;

    std::vector<std::unique_ptr<Action>> actions;
};

/// Does the action of one qualifier that scores above a threshold, or else its fallback.
class Selector : public Action {
public:
    void Describe(Fields& fields) final;
    void Execute(Context& context) final;

protected:
    explicit Selector(bool takesFirst) : m_takesFirst(takesFirst) {}

private:
    bool m_takesFirst;
    float m_threshold = 0;  ///< Points below which no qualifier is taken.
    std::vector<Qualifier> m_qualifiers;
    std::unique_ptr<Action> m_fallback;
};

/// Takes the best qualifier, and the earlier of equals.
struct HighestScore final : Selector {
    HighestScore() : Selector(false) {}
};

/// Takes the first qualifier that is good enough, without asking the rest.
struct FirstScore final : Selector {
    FirstScore() : Selector(true) {}
};

}  // namespace Engine::Decisions
