/*
 * Keeps summaries of recent events and, for an event at or above the report level, writes one JSON
 * line with its own summary and the kept ones.
 */
#include "engine/event_log/crash_report_sink.h"

#include <fstream>

#include "engine/core/log_context.h"

namespace Engine::EventLog {
namespace {

constexpr std::size_t kMaxBreadcrumbs = 100;

Json Summary(const LogEvent& event) {
    Json summary = Json::Object(
        {{"timestamp", event.timestamp.ToUnix()}, {"level", LevelName(event.level)}, {"message", event.message.Text()}});
    for (const auto& [name, value] : event.properties) {
        if (const auto* scalar = std::get_if<Scalar>(&value.data)) summary["extra"][name] = ScalarText(*scalar);
    }
    return summary;
}

}  // namespace

void CrashReportSink::operator()(const LogEvent& event) {
    // Sent before it joins the breadcrumbs, so a report does not list its own event there, though
    // later reports can.
    if (event.level >= m_options.minimumEventLevel) Send(Summary(event), event);
    if (event.level >= m_options.minimumBreadcrumbLevel) m_breadcrumbs.push_back(Summary(event));
    // A call adds at most one, so one removal is enough to keep the limit.
    if (m_breadcrumbs.size() > kMaxBreadcrumbs) m_breadcrumbs.pop_front();
}

void CrashReportSink::Send(Json report, const LogEvent& event) const {
    report["release"] = m_options.release;
    report["environment"] = m_options.environment;
    report["breadcrumbs"] = Json::ArrayOf(m_breadcrumbs);
    if (event.exception) report["exception"] = *event.exception;
    if (m_options.attachStackTrace) report["stacktrace"] = Json::ArrayOf(CallStack());
    // Runs last, so it sees the whole report and can change any part before it is written.
    if (m_options.beforeSend) m_options.beforeSend(report);
    std::ofstream(m_options.file, std::ios::app) << report.Dump() << '\n';
}

}  // namespace Engine::EventLog
