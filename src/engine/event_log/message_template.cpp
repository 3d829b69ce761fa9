/*
 * Splits a message from left to right into literal and placeholder tokens with one regular
 * expression, and finds placeholders by name.
 */
#include "engine/event_log/message_template.h"

#include <algorithm>

#include "engine/core/regex.h"
#include "engine/core/text.h"

namespace Engine::EventLog {

MessageTemplate::MessageTemplate(std::string_view text) : m_text(text) {
    // The groups are name, alignment and format. The last alternative takes a lone brace, so "{a
    // b}" stays whole as literal text.
    static const Regex kToken(R"(\{(\w+)(?:,(-?\d{1,3}))?(?::([^{}]*))?\}|\{\{|\}\}|[^{}]+|[{}])");
    for (const RegexMatch& match : kToken.Matches(text)) {
        const std::vector<std::string>& groups = match.groups;
        if (!groups[1].empty()) {
            m_tokens.push_back(
                {.text = groups[0], .name = groups[1], .format = groups[3], .alignment = ParseInt(groups[2]).value_or(0)});
            continue;
        }
        // Neighbouring literal matches share one token: "a{{b" matches three times and gives the
        // single text "a{b".
        if (m_tokens.empty() || m_tokens.back().IsPlaceholder()) m_tokens.emplace_back();
        m_tokens.back().text += groups[0] == "{{" || groups[0] == "}}" ? groups[0].substr(1) : groups[0];
    }
}

bool MessageTemplate::Mentions(std::string_view name) const {
    return std::ranges::find(m_tokens, name, &Token::name) != m_tokens.end();
}

}  // namespace Engine::EventLog
