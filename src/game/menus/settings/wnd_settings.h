#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class PanelTabs;

/// The frame of the settings, in the hangar and in battle: it shows one panel at a time, and has the buttons that leave.
class WndSettings final : public BKController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// By the number of a `SettingsTabs`, or 4 for the markers. Any other changes nothing.
    void ChangePanel(int index);

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void DressForHangar();
    void DressForBattle();
    void Quit() const;

    std::array<Handle<KelController>, 5> m_panels;
    Handle<KelController> m_buttonQuit;
    Handle<PanelTabs> m_panelTabs;
    Handle<RectTransform> m_frame;
    Handle<RectTransform> m_body;
    /// The frame's own title, its line and its mark; in the hangar the top panel names the page instead.
    std::vector<Handle<SceneObject>> m_heading;
};

}  // namespace Orv
