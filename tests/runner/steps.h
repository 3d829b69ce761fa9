#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runner/playthrough.h"

namespace Testing {

/// What follows a step's words on its line: bare words and "quoted texts".
class Arguments {
public:
    explicit Arguments(std::string_view text);

    std::size_t Count() const { return m_items.size(); }
    const std::string& Text(std::size_t index) const;
    bool IsQuoted(std::size_t index) const { return index < Count() && m_items[index].isQuoted; }
    float Number(std::size_t index, std::optional<float> fallback = std::nullopt) const;

private:
    struct Item {
        std::string text;
        bool isQuoted = false;
    };

    std::vector<Item> m_items;
};

/// One kind of line in a scenario. Of those whose words begin a line, the longest plays it.
struct Step {
    std::string words;
    void (*play)(Playthrough&, const Arguments&);
};

using Steps = std::vector<Step>;

const Steps& AllSteps();

/// Fails the step with this reason unless the condition holds.
void Require(bool holds, const std::string& reason);

}  // namespace Testing
