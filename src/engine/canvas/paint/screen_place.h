#pragma once

#include "engine/canvas/affine.h"

namespace Engine {

/// Where and how a rectangle shows on screen, as its ancestors decide.
struct ScreenPlace {
    Affine toScreen;          ///< From the rectangle's space to pixels.
    Rect rect;                ///< In its own space.
    Rect clip;                ///< Pixels.
    float alpha = 1;          ///< 0 to 1, the product of the ancestors' group alphas.
    float pixelsPerUnit = 1;  ///< The canvas's scale, whatever animations add to it.
    bool takesPointer = true;

    /// At rest, one pixel of the atlas can fall on exactly one of the screen.
    bool IsAtRest() const { return toScreen.IsPlainScale(pixelsPerUnit); }
    /// The pixels that can be seen of the rectangle.
    Rect VisiblePixels() const { return Intersection(toScreen.Enclose(rect), clip); }
    /// Moves the edges of `area` onto whole pixels when at rest. Thin lines keep one thickness wherever they lie.
    Rect Snap(const Rect& area) const;
};

}  // namespace Engine
