/*
 * Splits the build's version into a number and a commit, and supplies the on-screen debug list
 * with version, hardware and frame-rate lines. Inject fills the pointers that the first frame and
 * the line writers use, so it has to run before them. From the first frame on, a routine turns the
 * frame count into a rate at intervals, while the message for a key press clears the list and
 * writes the version lines again.
 */
#include "game/debug/development_data.h"

#include "engine/assets/checkout.h"
#include "engine/assets/fields.h"
#include "engine/core/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/helpers/math_helpers.h"
#include "game/server_link/http/i_server_list.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

// Cuts at the last dot, so "1.4.2.ab12" gives "1.4.2"; without a dot, rfind returns npos and
// substr keeps the whole string.
std::string DevelopmentData::BuildVersionWithoutCommit() {
    const std::string_view version = BuildVersion();
    return std::string(version.substr(0, version.rfind('.')));
}

std::string DevelopmentData::BuildCommit() {
    const std::string_view version = BuildVersion();
    const auto dot = version.rfind('.');
    // "1.4.2.ab12" gives "ab12"; without a dot there is no commit, and WriteVersionLines then
    // leaves out the version line.
    return dot == std::string_view::npos ? "" : std::string(version.substr(dot + 1));
}

void DevelopmentData::Describe(Fields& fields) {
    fields.Optional("currentVersion", m_currentVersion);
    fields.Optional("commit", m_commit);
    fields.Optional("dateTime", m_dateTime);
    fields.Optional("fpsUpdate", m_fpsUpdate);
}

void DevelopmentData::Inject(Container& services) {
    services.Fill(m_serverList);
    m_ui = &services.Get<IUI>();
    m_window = &services.Get<Window>();
    // The machine's facts are detected once for the process and belong to no world.
    m_device = &DeviceInfo::Current();
}

void DevelopmentData::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    Start(MeasureFrameRate());
    WriteVersionLines();
}

void DevelopmentData::Reaction(Message message, const Parameters&) {
    if (message != Message::AnyKeyPressed) return;
    KelGUI::ClearDebug();
    // The FPS line is not written here; it comes with the next pass of MeasureFrameRate.
    WriteVersionLines();
}

std::string DevelopmentData::FullVersionInfo() const {
    return fmt::format("{0}.{1}({2})", m_currentVersion, m_commit, ToUpper(Platform()));
}

std::string DevelopmentData::PhotonVersion() const {
    return "3.79" + m_serverList->ShortServerName();
}

void DevelopmentData::WriteVersionLines() const {
    // This line needs only a commit and so appears in release builds too, while the machine's
    // facts below are for debug builds.
    if (!m_commit.empty()) KelGUI::Debug(m_serverList->ShortServerName(), FullVersionInfo(), true);
    if (!DebugOn()) return;
    const DeviceInfo& device = *m_device;
    KelGUI::Debug("CPU", fmt::format("{} x{} {}Hz", device.processor, device.processorCount, device.processorMegahertz), false);
    KelGUI::Debug("RAM", fmt::format("{} Mb", device.memoryMegabytes), false);
    KelGUI::Debug("VGA", fmt::format("{} {} Mb", m_window->GraphicsDeviceName(), device.graphicsMemoryMegabytes), false);
    KelGUI::Debug("DATE", m_dateTime, false);
}

Routine DevelopmentData::MeasureFrameRate() {
    float last = Time::Unscaled();
    while (true) {
        const float elapsed = Time::Unscaled() - last;
        last = Time::Unscaled();
        // The guard avoids a division by zero when the clock has not moved since the last reading,
        // and the old rate, at first 60, stays. 61 frames in 1.02 seconds give 59.8.
        if (elapsed > 0) m_currentFPS = ExtensionMethods::Round(static_cast<float>(m_frameCount) / elapsed, 2);
        if (DebugOn()) KelGUI::Debug("FPS", Format("{0}", m_currentFPS), false);
        m_frameCount = 0;
        // Waits in real time to match the unscaled clock above, so slowed game time does not
        // stretch the interval.
        co_await RealSeconds(m_fpsUpdate);
    }
}

}  // namespace Orv
