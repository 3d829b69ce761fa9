#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/ui_layer/widgets/bk_input.h"

namespace Engine {
class Sprite;
}

namespace Orv {

/// What the nickname's line is set up with; unless the change is free, its price and the price's icon.
struct SettingsInputSetup {
    std::string name;
    std::string key;  ///< The button's text.
    std::optional<Decimal> price;
    std::shared_ptr<Engine::Sprite> icon;
};

/// The nickname and the button that changes it.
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
