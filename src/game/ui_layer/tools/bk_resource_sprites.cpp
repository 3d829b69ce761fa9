#include "game/ui_layer/tools/bk_resource_sprites.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/sprite.h"

namespace Orv {

void BKResourceSprites::Describe(Fields& fields) {
    // Describe runs as the asset is read, where only the world's resources answer and no container is passed.
    Resources& resources = Resources::Current();
    if (std::string folder; fields.Optional("folder", folder)) {
        for (const std::string& path : resources.List(folder)) {
            m_sprites.emplace_back(path.substr(path.rfind('/') + 1), resources.TryLoad<Sprite>(path));
        }
    }
    OrderedMap<std::string, std::string> named;
    fields.Optional("named", named);
    for (const auto& [name, path] : named) m_sprites.emplace_back(name, resources.TryLoad<Sprite>(path));
}

}  // namespace Orv
