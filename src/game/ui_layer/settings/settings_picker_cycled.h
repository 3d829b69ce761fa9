#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Steps through the languages with two arrows. Set up with a `CycledPickerSetup`.
class SettingsPickerCycled final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void ShowCurrent();

    Handle<KelController> m_previous;
    Handle<KelController> m_next;
    int m_current = 0;
    std::string m_key;
    std::vector<std::string> m_list;
};

}  // namespace Orv
