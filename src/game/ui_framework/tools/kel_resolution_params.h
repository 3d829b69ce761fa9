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
    float widthPercent = 1;       ///< The width as a share of `proportionalWidth`.
    float differencePercent = 0;  ///< `difference` as a share of `proportionalWidth`.
    float correctionX = 0;        ///< Pixels of the reference width by which the screen is wider.
    bool clampedX = false;        ///< Narrower than the reference aspect.
    bool clampedY = false;        ///< Wider.
    int fitInHeight = 1080;
    float fitInHeightPercent = 1;   ///< `fitInHeight` as a share of the height.
    float matchHeightDifWidth = 1;  ///< The reference height as a share of the screen's.
    float matchWidthDifHeight = 1;  ///< The reference width as a share of the screen's.
    Handle<Canvas> canvasScaler;
};

}  // namespace Orv
