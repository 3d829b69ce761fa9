#pragma once

#include <deque>
#include <filesystem>
#include <functional>

#include "engine/core/json.h"
#include "engine/event_log/log_event.h"

namespace Engine::EventLog {

/// How crash reports are made and where they go.
struct CrashReportOptions {
    std::filesystem::path file;
    std::string clientKey;  ///< A secret of the deployment: it is never written into a report.
    std::string release;
    std::string environment;
    Level minimumEventLevel = Level::Error;
    Level minimumBreadcrumbLevel = Level::Information;
    bool attachStackTrace = false;
    std::function<void(Json& report)> beforeSend;
};

/// Appends a JSON line to a local file for each grave event, with the events that led up to it.
class CrashReportSink {
public:
    explicit CrashReportSink(CrashReportOptions options) : m_options(std::move(options)) {}

    void operator()(const LogEvent& event);

private:
    void Send(Json report, const LogEvent& event) const;

    CrashReportOptions m_options;
    std::deque<Json> m_breadcrumbs;
};

}  // namespace Engine::EventLog
