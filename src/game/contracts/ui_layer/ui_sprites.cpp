#include "game/contracts/ui_layer/ui_sprites.h"

#include "engine/canvas/sprite.h"
#include "engine/catalog/asset_location.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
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

/// The pictures of models that have been taken. They belong to the graphics context, so they go before it does.
struct ModelPictures : Object {
    explicit ModelPictures(World& world) {
        world.quitting.Subscribe(*this, [this] { sprites.clear(); });
    }

    OrderedMap<std::pair<std::string, ModelFraming>, std::shared_ptr<Sprite>> sprites;
};

PreviewOptions OptionsFor(ModelFraming framing) {
    if (framing == ModelFraming::Side) return {};
    return {.width = 512,
            .height = 512,
            .angles = {4, 205, 0},
            .margin = 0,
            .focus = Bounds::FromSize({0, 1.5f, 0}, {0.6f, 0.76f, 0.3f})};
}

}  // namespace

std::shared_ptr<Sprite> LoadSprite(std::string_view name, bool showMissing) {
    // A static loader, called from views that hold no container; the index and the pictures are the running world's.
    World& world = World::Current();
    const auto& paths = world.Get<SpriteIndex>().paths;
    const std::string* path = paths.Find(name);
    if (!path) path = paths.Find(showMissing ? "Missing" : "Empty");
    return path ? std::dynamic_pointer_cast<Sprite>(world.GetResources().LoadFile(*path)) : nullptr;
}

std::shared_ptr<Sprite> ModelSprite(const std::string& path, ModelFraming framing) {
    // A static loader, called from views that hold no container: the running world draws each picture once and keeps it.
    World& world = World::Current();
    std::shared_ptr<Sprite>& sprite = world.Get<ModelPictures>().sprites[{path, framing}];
    if (sprite) return sprite;
    SceneObject& model = Instantiate(path);
    sprite = std::make_shared<Sprite>(world.Get<RenderSystem>().MakePreview(model, OptionsFor(framing)));
    model.SetActive(false);
    model.Destroy();
    return sprite;
}

bool HasSprite(std::string_view name) {
    // A static query, called from views that hold no container.
    return System<SpriteIndex>().paths.Contains(name);
}

}  // namespace Orv
