#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// A row of options, set up with a `PickerSetup`. These run from right to left, while a click reports its option
/// counted from the left. An option whose label is empty or begins with "~" is disabled.
class SettingsPicker final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddOption(int index, const std::string& label);

    float m_spacing = 10;  ///< Canvas units between options.
    std::shared_ptr<Template> m_optionTemplate;
    List m_items;
};

}  // namespace Orv
