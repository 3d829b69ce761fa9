#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), the bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color{0, 0, 0, 0});

    /// Reads PNG or JPEG data; nothing when it is neither.
    static std::optional<Bitmap> Decode(std::string_view data);
    /// Draws an SVG text to fit the given size, or at its own size when both are 0.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width = 0, int height = 0);

    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
    /// JPEG data at a quality of 1 to 100; empty when it cannot be made.
    std::string EncodeJpeg(int quality = 90) const;
};

}  // namespace Engine
