#pragma once

#include "game/ui_framework/core/kel_controller.h"

namespace Orv {

/// Opens a part of a window and lets it take room in its layout, or closes it and takes it out.
inline void ShowIf(const KelController& part, bool isShown) {
    if (isShown) {
        part.Owner().SetActive(true);
        part.View().Open();
    } else {
        part.View().Close();
        part.Owner().SetActive(false);
    }
}

}  // namespace Orv
