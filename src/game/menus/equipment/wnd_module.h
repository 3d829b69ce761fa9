#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Image;
}

namespace Orv {

class IUI;
class VehicleModule;

/// One upgrade module of the current vehicle: its name and picture, a bar for each level coloured by progress, and one button
/// that buys the next level, speeds up a delivery under way, or says that the module is fully upgraded.
class WndModule final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const std::vector<Handle<Image>>& Bars() const { return m_bars; }
    int BarWidth() const { return m_barWidth; }
    int Spacing() const { return m_spacing; }

private:
    void Init() override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void UpdateEventHandler(KelUpdateType type) override;

    void Show(std::size_t index);
    void UpdateUI();
    void ReInitBars();
    void ColourBars();
    void UpdateButton();
    void UpdateProgress();

    IUI* m_ui = nullptr;
    int m_maxBarSize = 48;     ///< Canvas units.
    int m_maxBarSpacing = 12;  ///< Canvas units.
    Color m_colorCurrent = Color(1, 1, 1, 1);
    Color m_colorNext = Color(1, 1, 1, 1);
    Color m_colorDefault = Color(1, 1, 1, 1);
    Handle<KelController> m_level;
    std::shared_ptr<Template> m_barPrefab;
    Handle<KelController> m_button;
    Handle<KelController> m_panel;

    std::shared_ptr<VehicleModule> m_module;
    std::vector<Handle<Image>> m_bars;
    int m_lastBarsCount = 0;
    int m_spacing = 0;
    int m_barWidth = 0;
};

}  // namespace Orv
