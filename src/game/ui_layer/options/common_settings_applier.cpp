/*
 * Carries out changes to the nickname, language, notifications and account page, and tells the
 * options service about the results. Apply sorts a change by its setting: some go straight to the
 * store or the web page manager, while the language and the notifications are kept in a field and
 * sent out as SettingsChanged. Init has to run first, because applying, loading and saving use the
 * pointers it fills in. LoadSettings brings back only the notification choice from the device.
 */
#include "game/ui_layer/options/common_settings_applier.h"

#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/i_web_page_manager.h"

namespace Orv {
namespace {

using Name = GameSettingsParameter;

constexpr auto kNotificationsKey = "CommonSettings_Notifications";
constexpr int kLastResortLanguage = 1;

/// One network, as each party names it.
struct Account {
    Name setting;
    SocialType type;
    SocialPlatform platform;
    const char* key;
};

constexpr Account kAccounts[] = {
    {Name::MailAccount, SocialType::Mail, SocialPlatform::Mail, "CommonSettings_Mail"},
    {Name::VKAccount, SocialType::VK, SocialPlatform::Vkontakte, "CommonSettings_VK"},
    {Name::FBAccount, SocialType::Facebook, SocialPlatform::Facebook, "CommonSettings_FB"},
};

}  // namespace

void CommonSettingsApplier::Init(IOptions& options, Container& services) {
    m_options = &options;
    services.Fill(m_store, m_socialSettings, m_localization, m_webPageManager);
    m_prefs = &services.Get<KeyValueStore>();
    m_logger = &services.Get<ILogger>("options");
}

void CommonSettingsApplier::Apply(const SettingChange& change) {
    switch (change.setting) {
    case Name::Login:
        if (const std::string* nickname = change.Text()) m_store->ChangeNick(m_options->ChangeNickPrice(), *nickname);
        return;
    case Name::Account: return m_webPageManager->OpenPage(Page::Statistics);
    case Name::Language: return SetLanguage(change.Index());
    case Name::Notifications: return SetNotifications(change.Index());
    default: return;
    }
}

// Takes an index into AvailableLanguages. One outside the list is replaced by that of the current
// language: with five languages and the third in use, a request of 5 or -1 gives 2. If the current
// language is not listed either, the result is kLastResortLanguage.
void CommonSettingsApplier::SetLanguage(int requested) {
    const auto& languages = m_localization->AvailableLanguages();
    m_languageIndex = requested;
    if (requested < 0 || requested >= std::ssize(languages)) {
        const auto current = std::ranges::find(languages, m_localization->CurrentLanguage());
        m_languageIndex = current != languages.end() ? static_cast<int>(current - languages.begin()) : kLastResortLanguage;
    }
    m_logger->Log("Language code switched: receive {0}, new index {1}, apply {1}", requested, m_languageIndex);
    m_options->Event(Message::SettingsChanged,
                     SettingAnnouncement{.setting = Name::Language, .value = m_languageIndex}.ToParameters());
}

// Announces even an unchanged choice, which is how LoadSettings makes the stored one known. The
// device store is not written until SaveSettings.
void CommonSettingsApplier::SetNotifications(int choice) {
    m_notifications = choice;
    m_options->Event(Message::SettingsChanged,
                     SettingAnnouncement{.setting = Name::Notifications, .value = choice}.ToParameters());
}

// The social settings report a single platform, so at most one network counts as linked at a time.
// A name outside kAccounts gives false, which the default case of Options::GetParameter relies on.
bool CommonSettingsApplier::HasAccount(Name account) const {
    const Account* known = std::ranges::find(kAccounts, account, &Account::setting);
    return known != std::end(kAccounts) && m_socialSettings->Platform() == known->platform;
}

void CommonSettingsApplier::ApplyPlatform() {
    // Networks that are not linked are announced too, with false, so a listener can clear an
    // earlier true.
    for (const Account& account : kAccounts) SetAccount(account.type, HasAccount(account.setting));
}

// Keeps nothing and only passes isLinked on. A type without a row, such as None, causes no
// announcement.
void CommonSettingsApplier::SetAccount(SocialType type, bool isLinked) {
    const Account* account = std::ranges::find(kAccounts, type, &Account::type);
    if (account != std::end(kAccounts))
        m_options->Event(Message::SettingsChanged,
                         SettingAnnouncement{.setting = account->setting, .value = isLinked}.ToParameters());
}

void CommonSettingsApplier::LoadSettings() {
    SetNotifications(m_prefs->GetInt(kNotificationsKey, 1));
}

void CommonSettingsApplier::SaveSettings() {
    KeyValueStore& store = *m_prefs;
    store.SetInt(kNotificationsKey, m_notifications);
    for (const Account& account : kAccounts) store.SetInt(account.key, HasAccount(account.setting));
    store.Save();
}

}  // namespace Orv
