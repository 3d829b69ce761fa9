#pragma once

#include "game/foundation/build_facts.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/i_development_data.h"

namespace Engine {
struct DeviceInfo;
class Window;
}  // namespace Engine

namespace Orv {

class IServerList;

/// Describes the build, measures the frame rate, and writes both into the on-screen debug list.
class DevelopmentData final : public MonoSenderBase, public IDevelopmentData {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    std::string Version() const override { return m_currentVersion; }
    std::string FullVersionInfo() const override;
    std::string Platform() const override { return "android"; }
    std::string Market() const override { return "google"; }
    std::string PhotonVersion() const override;
    bool DebugOn() const override { return kIsDebugBuild; }

    float FPS() const { return m_currentFPS; }

private:
    void OnFirstFrame() override;
    void OnFrame() override { ++m_frameCount; }

    static std::string BuildVersionWithoutCommit();
    /// The last part of the build's version.
    static std::string BuildCommit();
    void WriteVersionLines() const;
    Routine MeasureFrameRate();

    std::string m_currentVersion =
        BuildVersionWithoutCommit();       ///< The build's version, so that the screen and `--version` agree.
    std::string m_commit = BuildCommit();  ///< Empty hides the version line.
    std::string m_dateTime = "03/09/2017 11:35";
    float m_fpsUpdate = 1;  ///< Seconds between measurements.

    int m_frameCount = 0;
    float m_currentFPS = 60;  ///< Frames a second.

    IServerList* m_serverList = nullptr;
    ISender* m_ui = nullptr;
    Window* m_window = nullptr;  ///< Names the graphics device.
    const DeviceInfo* m_device = nullptr;
};

}  // namespace Orv
