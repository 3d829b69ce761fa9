/*
 * Converts between encoded pictures and a plain array of RGBA bytes. Bitmaps store their bottom
 * row first and SDL surfaces their top row, so each copy between them goes through RowFromBottom,
 * which flips the picture. Decode and FromSvg both end in Adopt, while EncodeJpeg and SavePng fill
 * a surface of their own. Failures come back as an empty optional, an empty string or false.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kPixelBytes = 4;

// The stream reads the caller's memory in place, so the data must outlive it. SDL gives null for
// empty data, which the callers check.
Stream Open(std::string_view data) {
    return {SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), SDL_RWclose};
}

/// Surfaces keep their top row first.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by the pitch, since a surface may pad its rows beyond width times four bytes.
    return static_cast<std::uint8_t*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

// Takes ownership of `loaded` and frees it even when the conversion fails. A null from a failed
// loader passes through as nothing.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    const Surface source(loaded, SDL_FreeSurface);
    // RGBA32 means red, green, blue, alpha in memory order on any machine, which is the order of a
    // bitmap's bytes.
    const Surface surface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const size_t row = bitmap.width * kPixelBytes;
    for (int y = 0; y < bitmap.height; ++y) std::memcpy(&bitmap.bytes[y * row], RowFromBottom(*surface, y), row);
    return bitmap;
}

std::uint8_t ToByte(float channel) {
    // NaN fails the comparison and becomes 0, like negatives. 0.5 gives 127.5, rounded to 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.f) * 255)) : 0;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), bytes(static_cast<size_t>(width) * height * kPixelBytes) {
    const std::uint8_t pixel[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    // The bytes start out as zeros, so a clear black fill is already done.
    if (std::ranges::max(pixel) == 0) return;
    for (size_t at = 0; at < bytes.size(); at += kPixelBytes) std::memcpy(&bytes[at], pixel, kPixelBytes);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view data) {
    const Stream stream = Open(data);
    if (!stream) return std::nullopt;
    // The format tests put the stream back where it was, so the loader starts at the beginning.
    // The loaders leave the stream open for `stream` to close.
    return Adopt(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                 : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                           : nullptr);
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const Stream stream = Open(svg);
    return stream ? Adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

Color Bitmap::Get(int x, int y) const {
    // Row 0 is the bottom one. In a bitmap 10 wide, (3, 2) is pixel 23, at byte 92. `x` must be
    // below the width, and at() throws when the index is past the end of the bytes.
    const std::uint8_t* pixel = &bytes.at((y * width + x) * kPixelBytes);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes.at((y * width + x) * kPixelBytes);
    for (float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

std::string Bitmap::EncodeJpeg(int quality) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface || bytes.empty()) return {};
    const size_t row = width * kPixelBytes;
    for (int y = 0; y < height; ++y) std::memcpy(RowFromBottom(*surface, y), &bytes[y * row], row);
    // The encoder writes into memory that grows as it goes.
    std::vector<char> grown;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {};
    // The callbacks are plain function pointers and cannot capture, so the vector travels in the
    // stream's user data.
    sink->hidden.unknown.data1 = &grown;
    sink->size = [](SDL_RWops* self) -> Sint64 { return static_cast<std::vector<char>*>(self->hidden.unknown.data1)->size(); };
    // Bytes are only ever appended, so the position is always the end, whatever seek is asked for.
    sink->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<std::vector<char>*>(self->hidden.unknown.data1)->size();
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<char>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const char*>(data);
        out.insert(out.end(), bytes, bytes + size * count);
        return count;
    };
    sink->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    // The 1 hands the sink over to be closed by the encoder, which frees the stream but not
    // `grown`. The bytes can therefore still be read afterwards.
    const bool isWritten = IMG_SaveJPG_RW(surface.get(), sink, 1, std::clamp(quality, 1, 100)) == 0;
    // A failed encoding returns nothing rather than the part already written.
    return isWritten ? std::string(grown.begin(), grown.end()) : std::string();
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    // An empty bitmap has no first byte to copy from, so it is refused before any file is written.
    if (!surface || bytes.empty()) return false;
    const size_t row = width * kPixelBytes;
    for (int y = 0; y < height; ++y) std::memcpy(RowFromBottom(*surface, y), &bytes[y * row], row);
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace Engine
