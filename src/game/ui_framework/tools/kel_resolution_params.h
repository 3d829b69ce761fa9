#pragma once

#include "engine/canvas/canvas.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// How one screen size compares with the size that the UI was designed for.
struct KelResolutionParams {
    KelResolutionParams() = default;
    /// Sets a given canvas to match whichever side keeps the whole design on screen.
    KelResolutionParams(Vec2 current, Vec2 previous, Canvas* scaler = nullptr, bool log = false);

    /// The size that the UI has, in its own units.
    int ActiveWidth() const;
    int ActiveHeight() const;
    /// These need the canvas.
    float DifWidth() const;
    float DifHeight() const;
    std::string ToString() const;

    Vec2 current{1920, 1080};   ///< Pixels.
    Vec2 previous{1920, 1080};  ///< The reference size.
    Vec2 dif{0};
    int proportionalWidth = 1920;  ///< What a screen of this height would have at the reference aspect.
    int difference = 0;
    float widthPercent = 1;
    float differencePercent = 0;
    float correctionX = 0;
    bool clampedX = false;  ///< Narrower than the reference aspect.
    bool clampedY = false;  ///< Wider.
    int fitInHeight = 1080;
    float fitInHeightPercent = 1;
    float matchHeightDifWidth = 1;
    float matchWidthDifHeight = 1;
    Handle<Canvas> canvasScaler;
};

}  // namespace Orv
