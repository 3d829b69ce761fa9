/*
 * Binds a map's authored fields to members and turns the asset names among them into loaded
 * objects. Describe fills in the names; the asset getters look them up under a fixed folder at
 * each call and store nothing in the map, so they can be const.
 */
#include "game/game_data/entities/map_entity.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Orv {
namespace {

// Names are appended to these as they are, so the closing slash has to stay.
constexpr auto kTextures = "UI/Textures/";
constexpr auto kMaterials = "UI/Materials/";

// An empty name gives null without a lookup. Otherwise "desert" in the textures folder asks for
// "UI/Textures/desert".
template <class T>
std::shared_ptr<T> LoadNamed(const char* folder, const std::string& name) {
    // Static: no container reaches it, so it asks the one running world.
    return name.empty() ? nullptr : Resources::Current().TryLoad<T>(folder + name);
}

}  // namespace

void MapEntity::Describe(Fields& fields) {
    fields.Required("scene", m_scene);
    fields.Required("mapType", m_mapType);
    fields.Optional("serverId", m_serverId);
    fields.Optional("title", m_title);
    fields.Optional("description", m_description);
    fields.Optional("location", m_location);
    fields.Optional("isVip", m_isVip);
    fields.Optional("isNewYear", m_isNewYear);
    fields.Optional("isHalloween", m_isHalloween);
    fields.Optional("icon", m_icon);
    fields.Optional("loadingScreen", m_loadingScreen);
    fields.Optional("minimap", m_minimap);
    // The layout's values are authored flat beside the map's own fields, so their keys must not
    // clash with those above.
    fields.Optional("expandedMoveVector", m_layout.expandedMoveVector);
    fields.Optional("foldedTiling", m_layout.foldedTiling);
    fields.Optional("blackFields", m_layout.blackFields);
    fields.Optional("expandedCorrectPosition", m_layout.expandedCorrectPosition);
    fields.Optional("foldedCorrectPosition", m_layout.foldedCorrectPosition);
    fields.Optional("correctPositionMultiplier", m_layout.correctPositionMultiplier);
    fields.Optional("correctRotation", m_layout.correctRotation);
}

SharedSprite MapEntity::Sprite() const {
    return LoadNamed<Engine::Sprite>(kTextures, m_icon);
}

SharedSprite MapEntity::LoadingScreen() const {
    return LoadNamed<Engine::Sprite>(kTextures, m_loadingScreen);
}

std::shared_ptr<Texture> MapEntity::MinimapTexture() const {
    // Loaded as a plain Asset because the drawing may be either a sprite or a texture; the casts
    // below tell which.
    const auto drawing = LoadNamed<Asset>(kTextures, m_minimap);
    // A map without a drawing has its plan made when it loads, as a texture of the material.
    if (const auto material = drawing ? nullptr : MinimapMaterial()) return material->GetTexture("_MapTex");
    // Casting a null drawing gives null, so a name with neither drawing nor material ends as a
    // null texture.
    const auto* sprite = dynamic_cast<const Engine::Sprite*>(drawing.get());
    return sprite ? sprite->OwnTexture(ToInt(sprite->Size().x), ToInt(sprite->Size().y))
                  : std::dynamic_pointer_cast<Texture>(drawing);
}

std::shared_ptr<Material> MapEntity::MinimapMaterial() const {
    return LoadNamed<Material>(kMaterials, m_minimap);
}

}  // namespace Orv
