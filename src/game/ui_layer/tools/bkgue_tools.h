#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/parameters.h"
#include "game/ui_framework/core/kel_signals.h"

namespace Engine {
class World;
}

namespace Orv {

class BKController;
class IInput;
class IMapEntity;
class IUI;
class KelWidget;

/// The screens' toolbox: sprites by name, prices, sounds and the cursor. It holds the common pack of sprites and that of the
/// current kind of map, and shows and hides the cursor as windows come and go.
class BKGUETools final : public Component, public virtual IKelEventHandler {
public:
    /// An unknown name gives the sprite "Missing", or without `showMissing` the sprite "Empty".
    static SharedSprite LoadSprite(const std::string& name, bool showMissing = true);
    /// The same in `sprite`, with a warning and false for an unknown name.
    static bool TryGetSprite(const std::string& name, SharedSprite& sprite, bool showMissing = true);
    static bool HasSprite(const std::string& name);
    /// From UI/Textures, outside the packs; null when there is none.
    static SharedSprite LoadResourceSprite(const std::string& name);
    static SharedSprite EmptySprite() { return LoadSprite("Empty"); }

    static SharedSprite GetPriceIcon(CurrencyType type);
    /// The amount, and after it the name of a currency that has no icon.
    static std::string GetPriceValue(const CurrencyValue& price);
    /// A price of nothing reads "Free", without an icon.
    static void ShowPriceInfo(KelWidget& icon, KelWidget& value, const CurrencyValue& price, const std::string& prefix = {});
    static void ShowPriceInfo(KelWidget& icon, KelWidget& value, const SharedSprite& sprite, const std::string& text);
    /// "1 234 567", or in short "1234.5k". A fraction is cut off.
    static std::string CurrencyFormat(const Decimal& amount, bool isShort = false);
    /// "31/12/26".
    static std::string UnixToDate(int seconds);

    /// -1 is no sound.
    static void PlaySound(int sound);
    static void DataRequest(const Parameters& parameters);
    static std::vector<Handle<BKController>> GetTutorialController(int id);
    /// With a gamepad it stays hidden.
    static void EnableCursor(bool enable);
    /// True in the hangar, and in battle while one of its menus is open.
    static bool NeedsCursor();

    /// A map's pack takes the place of the one before it.
    void FillSpritesDict(const std::string& pack, bool isMapPack);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    static BKGUETools& Instance();

    void OnCreated() override;
    void LevelLoaded(const IMapEntity& map);

    IInput* m_input = nullptr;
    IUI* m_ui = nullptr;
    Engine::World* m_world = nullptr;
    std::string m_spritesCommonPath;
    std::string m_spritesHangarPath;
    std::string m_spritesBattlePath;
    std::string m_mapPack;
    std::vector<std::string> m_mapPackNames;  ///< What that pack added.
    std::unordered_map<std::string, SharedSprite> m_sprites;
};

}  // namespace Orv
