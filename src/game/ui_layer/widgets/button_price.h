#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// A button with a caption, a currency's icon and an amount.
class ButtonPrice final : public BKController {
public:
    void SetIcon(CurrencyType type);
    void SetIcon(const SharedSprite& sprite);
    /// A number or a text.
    void SetValue(const Value& value) { SetWidget("Value", value); }
    void SetText(const std::string& text) { SetWidget("Text", text); }
};

}  // namespace Orv
