#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// Collects the warnings and errors that the game logs while it exists. With BRAKMOOR_LOG set it also prints every line.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// The errors that nobody has taken.
    std::vector<std::string> Errors() const;
    std::vector<std::string> Warnings() const;
    /// Every line of every level.
    std::vector<std::string> Lines() const;

    /// Takes the errors that contain the text; false when there is none.
    bool TakeErrors(std::string_view part);
    /// From now on errors that contain the text count as warnings.
    void Tolerate(std::string part);
    /// From now on lines that contain the text are the game's own course of things: neither errors nor warnings.
    void Expect(std::string part);
    void ForgetWarnings();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_tolerated;
    std::vector<std::string> m_expected;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_lines;
};

}  // namespace Testing
