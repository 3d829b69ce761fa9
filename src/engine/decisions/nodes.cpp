/*
 * Reads decision graphs from data and runs them. ReadNode makes the node that "type" names and
 * lets it read its own fields. On a tick a selector asks its qualifiers, they add up their
 * scorers, and the chosen action may be another selector.
 */
#include "engine/decisions/nodes.h"

#include "engine/assets/resources.h"

namespace Engine::Decisions {

std::unique_ptr<Node> ReadNode(const Field& field) {
    if (field.Raw().IsArray()) {
        auto sequence = std::make_unique<Sequence>();
        field.Read(sequence->actions);
        return sequence;
    }
    Fields fields(field);
    std::string type;
    fields.Required("type", type);
    std::unique_ptr<Object> made = field.GetResources().Classes().Create(type);
    if (!dynamic_cast<Node*>(made.get())) field.Fail(fmt::format("'{}' is no decision node", type));
    // The check has to come first: a cast that fails after `release` would lose the object.
    std::unique_ptr<Node> node(dynamic_cast<Node*>(made.release()));
    node->Describe(fields);
    fields.RejectUnknown();
    return node;
}

void Scorer::Describe(Fields& fields) {
    fields.Optional("score", score);
    fields.Optional("isDisabled", isDisabled);
}

void Qualifier::Describe(Fields& fields) {
    fields.Optional("name", name);
    // The key that holds the list also sets the rule: scores of 2, 0 and 5 give 0 under "all" and
    // 7 under "sum".
    needsAll = fields.Optional("all", scorers);
    if (!needsAll) fields.Required("sum", scorers);
    fields.Optional("do", action);
}

float Qualifier::Score(Context& context) const {
    float sum = 0;
    for (const auto& scorer : scorers) {
        if (scorer->isDisabled) continue;
        const float score = scorer->Score(context);
        if (needsAll && score <= 0) return 0;
        sum += score;
    }
    return sum;
}

void Sequence::Execute(Context& context) {
    for (const auto& action : actions) action->Execute(context);
}

void Selector::Describe(Fields& fields) {
    fields.Optional("threshold", m_threshold);
    fields.Required("qualifiers", m_qualifiers);
    fields.Optional("else", m_fallback);
}

void Selector::Execute(Context& context) {
    Action* chosen = m_fallback.get();
    float best = m_threshold;
    for (const Qualifier& qualifier : m_qualifiers) {
        const float score = qualifier.Score(context);
        // A score equal to the threshold is not enough.
        if (score <= best) continue;
        best = score;
        // May be null: a qualifier without an action can win, and then not even the fallback runs.
        chosen = qualifier.action.get();
        if (m_takesFirst) break;
    }
    if (chosen) chosen->Execute(context);
}

}  // namespace Engine::Decisions
