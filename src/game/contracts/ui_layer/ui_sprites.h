#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Orv {

/// The picture with this file name, from any folder below UI/. An unknown name gives "Missing" or "Empty", as asked.
std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view name, bool showMissing = true);
bool HasSprite(std::string_view name);

}  // namespace Orv
