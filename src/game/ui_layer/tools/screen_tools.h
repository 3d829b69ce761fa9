#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/parameters.h"
#include "game/ui_framework/core/kel_signals.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Engine {
class World;
}

namespace Orv {

class IInput;
class IMapEntity;
class IPageManager;
class IUI;
class KelWidget;

/// The screens' toolbox as a component of the UI's root. It holds the common pack of sprites and that of the current kind of
/// map, and shows and hides the cursor as windows come and go.
class ScreenTools final : public Component, public IScreenTools, public virtual IKelEventHandler {
public:
    SharedSprite LoadSprite(const std::string& name, bool showMissing = true) const override;
    bool TryGetSprite(const std::string& name, SharedSprite& sprite, bool showMissing = true) const override;
    bool HasSprite(const std::string& name) const override;
    SharedSprite LoadResourceSprite(const std::string& name) const override;
    SharedSprite GetPriceIcon(CurrencyType type) const override;
    std::string GetPriceValue(const CurrencyValue& price) const override;
    void ShowPriceInfo(KelWidget& icon, KelWidget& value, const CurrencyValue& price,
                       const std::string& prefix = {}) const override;
    void ShowPriceInfo(KelWidget& icon, KelWidget& value, const SharedSprite& sprite, const std::string& text) const override;
    std::string CurrencyFormat(const Decimal& amount, bool isShort = false) const override;
    std::string UnixToDate(int seconds) const override;
    void PlaySound(int sound) const override;
    void DataRequest(const Parameters& parameters) const override;
    std::vector<Handle<BKController>> GetTutorialController(int id) const override;
    void EnableCursor(bool enable) const override;
    bool NeedsCursor() const override;

    /// A map's pack takes the place of the one before it.
    void FillSpritesDict(const std::string& pack, bool isMapPack);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnCreated() override;
    void LevelLoaded(const IMapEntity& map);

    IInput* m_input = nullptr;
    IUI* m_ui = nullptr;
    IPageManager* m_pages = nullptr;
    Engine::World* m_world = nullptr;
    std::string m_spritesCommonPath;
    std::string m_spritesHangarPath;
    std::string m_spritesBattlePath;
    std::string m_mapPack;
    std::vector<std::string> m_mapPackNames;  ///< What that pack added.
    std::unordered_map<std::string, SharedSprite> m_sprites;
};

}  // namespace Orv
