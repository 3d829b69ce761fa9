/*
 * Declares a map record whose plain facts come straight from members, while its sprites, minimap
 * texture and material are resolved from stored names when asked for. Describe is the one
 * non-const method, and the getters that return references point into the entity, so those
 * references must not outlive it.
 */
#pragma once

#include "engine/assets/asset.h"
#include "game/contracts/game_data/i_map_entity.h"

namespace Orv {

/// A map as it is authored in Entities/Maps.
class MapEntity final : public Asset, public virtual IMapEntity {
public:
    void Describe(Fields& fields) override;

    int ServerID() const override { return m_serverId; }
    // Authored under the key "title", not "name".
    const std::string& Name() const override { return m_title; }
    const std::string& Description() const override { return m_description; }
    const std::string& SceneReference() const override { return m_scene; }
    // The qualifier is needed because the method has the type's name and hides it inside the
    // class.
    Orv::MapType MapType() const override { return m_mapType; }
    FXLocation Location() const override { return m_location; }
    bool IsVip() const override { return m_isVip; }
    bool IsNewYear() const override { return m_isNewYear; }
    bool IsHalloween() const override { return m_isHalloween; }

    const std::string& Icon() const override { return m_icon; }
    SharedSprite Sprite() const override;
    SharedSprite LoadingScreen() const override;
    const std::string& MinimapName() const override { return m_minimap; }
    std::shared_ptr<Texture> MinimapTexture() const override;
    std::shared_ptr<Material> MinimapMaterial() const override;
    const MinimapLayout& Minimap() const override { return m_layout; }

private:
    int m_serverId = 0;
    std::string m_title;
    std::string m_description;
    std::string m_scene;
    Orv::MapType m_mapType = Orv::MapType::None;
    FXLocation m_location = FXLocation::Common;
    bool m_isVip = false;
    bool m_isNewYear = false;
    bool m_isHalloween = false;
    std::string m_icon;
    std::string m_loadingScreen;
    // One name serves two lookups: an asset in the textures folder and a material in the materials
    // folder.
    std::string m_minimap;
    MinimapLayout m_layout;
};

}  // namespace Orv
