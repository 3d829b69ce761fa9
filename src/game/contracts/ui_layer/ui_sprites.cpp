#include "game/contracts/ui_layer/ui_sprites.h"

#include "engine/canvas/sprite.h"
#include "engine/catalog/asset_location.h"
#include "engine/scene/world.h"
#include "game/foundation/prelude.h"

namespace Orv {
namespace {

/// Where the drawings of the UI are, by file name.
struct SpriteIndex {
    explicit SpriteIndex(World& world) {
        for (const std::string& file : world.GetResources().Files().List(Resources::kFolder + std::string("UI"))) {
            const std::string path = WithoutEnding(file);
            if (file.ends_with(".svg")) paths.TryAdd(path.substr(path.rfind('/') + 1), path);
        }
    }

    OrderedMap<std::string, std::string> paths;
};

}  // namespace

std::shared_ptr<Sprite> LoadSprite(std::string_view name, bool showMissing) {
    const auto& paths = System<SpriteIndex>().paths;
    const std::string* path = paths.Find(name);
    if (!path) path = paths.Find(showMissing ? "Missing" : "Empty");
    return path ? std::dynamic_pointer_cast<Sprite>(Resources::Current().LoadFile(*path)) : nullptr;
}

bool HasSprite(std::string_view name) {
    return System<SpriteIndex>().paths.Contains(name);
}

}  // namespace Orv
