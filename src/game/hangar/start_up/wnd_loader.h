#pragma once

#include "game/ui_layer/screens/bk_dissolve_controller.h"

namespace Orv {

/// The first screen. It waits until the version, the content and the catalogue are there, and then for one tap.
class WndLoader final : public BKDissolveController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnSetup(const KelParams& param) override;
    void OnWindowOpened(KelWindow window) override;
    void OnViewMouseDown(const KelViewEventArgs&) override { Tap(); }
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    bool IsReady() const { return m_isPreloaded && m_versionMatches && m_isDataInited; }
    void Count(bool& signal);
    void ShowProgress(float progress, const std::string& status);
    void Tap();

    Handle<BKController> m_spinner;
    Handle<BKController> m_prompt;
    bool m_isPreloaded = false;
    bool m_versionMatches = false;
    bool m_isDataInited = false;
    bool m_isBarShown = false;
    bool m_isDone = false;
};

}  // namespace Orv
