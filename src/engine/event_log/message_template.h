#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::EventLog {

/// A run of literal text, or a placeholder "{Name,alignment:format}".
struct Token {
    std::string text;  ///< For a placeholder, as it was written.
    std::string name;  ///< Empty for literal text.
    std::string format;
    int alignment = 0;  ///< The least width; negative aligns to the left.

    bool IsPlaceholder() const { return !name.empty(); }
};

/// A text with named placeholders. Doubled braces stand for braces, and a malformed placeholder is literal text.
class MessageTemplate {
public:
    MessageTemplate() = default;
    explicit MessageTemplate(std::string_view text);

    const std::string& Text() const { return m_text; }
    const std::vector<Token>& Tokens() const { return m_tokens; }
    bool Mentions(std::string_view name) const;

private:
    std::string m_text;
    std::vector<Token> m_tokens;
};

}  // namespace Engine::EventLog
