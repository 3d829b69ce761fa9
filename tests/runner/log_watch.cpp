/*
 * Takes over the log handler for as long as the object lives and sorts what arrives into errors
 * and warnings for the tests to query. One mutex guards the lists, and readers get copies.
 */
#include "runner/log_watch.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Testing {

using namespace Engine;

LogWatch::LogWatch() {
    Log::SetHandler([this, isPrinting = std::getenv("BRAKMOOR_LOG") != nullptr](LogLevel level, std::string_view text) {
        if (isPrinting) Log::Print(level, text);
        const std::scoped_lock lock(m_mutex);
        m_lines.emplace_back(text);
        const auto isIn = [&](const std::vector<std::string>& parts) {
            return std::ranges::any_of(parts, [&](const std::string& part) { return Contains(text, part); });
        };
        // Expected text wins over tolerated and is dropped even at error level, though `m_lines`
        // keeps it. With "shader" tolerated, an error "no shader" counts as a warning.
        if (level == LogLevel::Info || isIn(m_expected)) return;
        (level == LogLevel::Warning || isIn(m_tolerated) ? m_warnings : m_errors).emplace_back(text);
    });
}

LogWatch::~LogWatch() {
    // The handler holds `this`, so it must go before the members do.
    Log::SetHandler({});
}

std::vector<std::string> LogWatch::Errors() const {
    const std::scoped_lock lock(m_mutex);
    return m_errors;
}

std::vector<std::string> LogWatch::Warnings() const {
    const std::scoped_lock lock(m_mutex);
    return m_warnings;
}

std::vector<std::string> LogWatch::Lines() const {
    const std::scoped_lock lock(m_mutex);
    return m_lines;
}

// Removes each match, so asking again gives false until a new one arrives.
bool LogWatch::TakeErrors(std::string_view part) {
    const std::scoped_lock lock(m_mutex);
    return std::erase_if(m_errors, [&](const std::string& error) { return Contains(error, part); }) > 0;
}

// Affects later lines only; errors already sorted stay.
void LogWatch::Tolerate(std::string part) {
    const std::scoped_lock lock(m_mutex);
    m_tolerated.push_back(std::move(part));
}

void LogWatch::Expect(std::string part) {
    const std::scoped_lock lock(m_mutex);
    m_expected.push_back(std::move(part));
}

void LogWatch::ForgetWarnings() {
    const std::scoped_lock lock(m_mutex);
    m_warnings.clear();
}

}  // namespace Testing
