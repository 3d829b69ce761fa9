#pragma once

#include <optional>
#include <string>

#include "game/ui_layer/widgets/bk_input.h"

namespace Orv {

/// What the nickname's line is set up with; an icon, the price's, comes with the price.
struct SettingsInputSetup {
    std::string name;
    std::string key;  ///< The button's text.
    std::optional<Decimal> price;
};

/// The nickname and the button that changes it, set up with [name, the button's text key] and, unless it is free, [price, icon].
class SettingsInput final : public BKInput {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnAwake() override;
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;

    Handle<KelController> m_button;
    std::string m_price;
    std::string m_key;
};

}  // namespace Orv
