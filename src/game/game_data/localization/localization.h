#pragma once

#include "game/foundation/bus/mono_sender_base.h"
#include "game/game_data/localization/localized_item.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Engine {
class World;
class Resources;
}  // namespace Engine

namespace Orv {

class ILogger;
class IMailRuData;

/// Holds the game's texts in the player's language, and announces a change of it with `EastLanguage` and `LanguageChanged`.
class Localization final : public MonoSenderBase, public virtual ILocalization, public KelLocalizer {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    const std::vector<SystemLanguage>& AvailableLanguages() const override { return m_availableLanguages; }
    SystemLanguage CurrentLanguage() const override { return m_language; }
    const std::vector<LocalizedItem>& Items() const { return m_items; }

    std::optional<std::string> TryLocalize(std::string_view key) const override;
    std::string LocalizeDefault(std::string_view key) const override;
    /// Takes what each text on screen shows as a key.
    void TranslateAll();

private:
    using Table = OrderedMap<std::string, std::string>;

    void OnCreated() override;
    void OnFirstFrame() override;

    SystemLanguage StartLanguage() const;
    void ChooseLanguage(int index);
    void Init();
    Table BuildTable(SystemLanguage language) const;

    OrderedMap<SystemLanguage, std::string> m_folders;
    std::vector<SystemLanguage> m_availableLanguages;
    SystemLanguage m_fallbackLanguage = SystemLanguage::English;
    SystemLanguage m_defaultLanguage = SystemLanguage::English;

    std::vector<LocalizedItem> m_items;
    SystemLanguage m_language = SystemLanguage::English;
    Table m_localized;
    Table m_defaultLocalized;  ///< Empty until a language other than the default is chosen.

    Container* m_services = nullptr;
    IMailRuData* m_pevrinData = nullptr;  ///< Null outside the web games platform.
    ILogger* m_logger = nullptr;
    Resources* m_resources = nullptr;
    World* m_world = nullptr;
};

}  // namespace Orv
