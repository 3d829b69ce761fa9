#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Orv {

/// The picture with this file name, from any folder below UI/. An unknown name gives "Missing" or "Empty", as asked.
std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view name, bool showMissing = true);
bool HasSprite(std::string_view name);

/// How a model is framed: all of it from the side, or a figure from the chest up.
enum class ModelFraming { Side, Portrait };

/// A picture of the template at this resource path. It is taken once, and filled in before the next frame is drawn.
std::shared_ptr<Engine::Sprite> ModelSprite(const std::string& path, ModelFraming framing = ModelFraming::Side);

}  // namespace Orv
