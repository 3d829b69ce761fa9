#pragma once

#include <cstdlib>

#include "engine/render/bitmap.h"

namespace Testing {

/// How many pixels of two pictures of one size differ by more than a trace in some channel.
inline int PixelsChanged(const Engine::Bitmap& a, const Engine::Bitmap& b) {
    int changed = 0;
    for (size_t pixel = 0; pixel + 3 < a.bytes.size() && pixel + 3 < b.bytes.size(); pixel += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(a.bytes[pixel + channel] - b.bytes[pixel + channel]) > 8) {
                ++changed;
                break;
            }
        }
    }
    return changed;
}

}  // namespace Testing
