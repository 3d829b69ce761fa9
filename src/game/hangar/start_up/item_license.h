#pragma once

#include "game/ui_layer/widgets/tamric_text_box.h"

namespace Orv {

/// A text box for the agreement.
class ItemLicense final : public TamricTextBox {};

}  // namespace Orv
