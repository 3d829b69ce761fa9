#pragma once

#include "game/ui_layer/options/i_game_settings_applier.h"

namespace Engine {
class Container;
class KeyValueStore;
}  // namespace Engine

namespace Orv {

class ILocalization;
class ILogger;
class IOptions;
class ISocialSettings;
class IStore;
class IWebPageManager;

/// The networks whose accounts the settings show.
ENUM(SocialType, None = -1, Facebook, VK, Mail);

/// The language, the notifications, the nickname and the linked account. The language is kept in the profile, not on the device.
class CommonSettingsApplier final : public IGameSettingsApplier {
public:
    void Init(IOptions& options, Container& services);
    void Apply(const SettingChange& change) override;
    void SaveSettings() override;
    void LoadSettings() override;

    int LanguageIndex() const { return m_languageIndex; }
    int Notifications() const { return m_notifications; }
    void SetNotifications(int choice);

    /// Whether the player has signed in with the network of `FBAccount`, `VKAccount` or `MailAccount`.
    bool HasAccount(GameSettingsParameter account) const;
    /// Announces all three.
    void ApplyPlatform();
    void SetAccount(SocialType type, bool isLinked);

private:
    void SetLanguage(int requested);

    int m_languageIndex = 0;
    int m_notifications = 1;
    IOptions* m_options = nullptr;
    KeyValueStore* m_prefs = nullptr;
    IStore* m_store = nullptr;
    ISocialSettings* m_socialSettings = nullptr;
    ILocalization* m_localization = nullptr;
    ILogger* m_logger = nullptr;
    IWebPageManager* m_webPageManager = nullptr;
};

}  // namespace Orv
