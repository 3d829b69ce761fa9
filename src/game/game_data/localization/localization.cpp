/*
 * Keeps a table of key to text for the current language and rebuilds it when the language changes.
 * Creation reads the items of every folder once and picks a start language; later a settings
 * message selects another by its index. Both paths end in Init, which fills the table before it
 * announces the change. Lookups then read only the finished tables.
 */
#include "game/game_data/localization/localization.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/i_mail_ru_data.h"

namespace Orv {
namespace {

bool IsEastern(SystemLanguage language) {
    using enum SystemLanguage;
    // Comparison is exact, so the general Chinese value and its two variants are each listed.
    constexpr SystemLanguage kEastern[] = {Arabic, Chinese, Japanese, Korean, Vietnamese, ChineseSimplified, ChineseTraditional};
    return std::ranges::count(kEastern, language) > 0;
}

}  // namespace

void Localization::Describe(Fields& fields) {
    fields.Required("availableLanguages", m_folders);
    fields.Optional("fallbackLanguage", m_fallbackLanguage);
    fields.Optional("defaultLanguage", m_defaultLanguage);
}

void Localization::Inject(Container& services) {
    services.Fill(m_resources, m_world);
    m_logger = &services.Get<ILogger>("gameData");
    m_pevrinData = services.TryGet<IMailRuData>();
    // Kept because the UI is fetched from it only at the first frame.
    m_services = &services;
}

void Localization::OnCreated() {
    KelGUI::SetLocalizer(this);
    // The order of the folders fixes the index by which a settings change names a language.
    m_availableLanguages = m_folders.Keys();
    m_items = ReadLocalizedItems(m_resources->Files(), m_folders);
    m_language = StartLanguage();
    // A start language without a folder, Unknown included, becomes English.
    if (std::ranges::count(m_availableLanguages, m_language) == 0) m_language = SystemLanguage::English;
    m_logger->Log("Init language on start as {}", m_language);
    Init();
}

void Localization::OnFirstFrame() {
    // Taken late, so that the texts are there before the UI is made.
    IUI& ui = m_services->Get<IUI>();
    // The link goes both ways: the UI hears the language events, and this object hears the UI's
    // messages.
    AddSubscriber(ui);
    ui.AddSubscriber(*this);
}

SystemLanguage Localization::StartLanguage() const {
    if (m_pevrinData) {
        const SystemLanguage language = LanguageOfLocale(m_pevrinData->Locale());
        // An unknown platform locale is not final: after the warning the device's locale is tried.
        if (language != SystemLanguage::Unknown) return language;
        m_logger->Warning("The platform's locale '{}' names no known language", m_pevrinData->Locale());
    }
    // The device's facts belong to the process, not to a world or a container.
    return LanguageOfLocale(DeviceInfo::Current().locale);
}

void Localization::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::TranslateAll) TranslateAll();
    if (message != Message::SettingsChanged) return;
    // The parameters are parsed only after the message is known to be SettingsChanged.
    if (const auto announced = SettingAnnouncement::FromParameters(parameters);
        announced.setting == GameSettingsParameter::Language)
        ChooseLanguage(announced.value.Get<int>());
}

void Localization::ChooseLanguage(int index) {
    if (index < 0 || index >= std::ssize(m_availableLanguages)) return m_logger->Error("There is no language number {}", index);
    // Choosing the current language again rebuilds nothing and sends no events.
    if (m_availableLanguages[index] == m_language) return;
    m_logger->Log("Change language from {} to {}", m_language, m_availableLanguages[index]);
    m_language = m_availableLanguages[index];
    Init();
}

void Localization::Init() {
    // Built before the events go out, so that a receiver looking up a text gets the new language.
    m_localized = BuildTable(m_language);
    // The default table is built at the first need and kept, since the items do not change after
    // creation.
    if (m_language != m_defaultLanguage && m_defaultLocalized.empty()) m_defaultLocalized = BuildTable(m_defaultLanguage);
    m_logger->Log("{} inited: {}", Owner().Name(), m_language);
    Event(Message::EastLanguage, {IsEastern(m_language)});
    Event(Message::LanguageChanged);
}

Localization::Table Localization::BuildTable(SystemLanguage language) const {
    Table table;
    for (const LocalizedItem& item : m_items) {
        // The choice is made per key: a key with no German text takes the fallback language's, and
        // one with neither is left out of the table.
        const std::string* text = item.GetValue(item.GetValue(language) ? language : m_fallbackLanguage);
        // The first text for a key stays. Items with a rival text stand after the first ones in
        // the list, so the rival is the one logged and dropped.
        if (text && !table.TryAdd(item.key, *text))
            m_logger->Error("Localization contains '{}' as '{}'", item.key, table.At(item.key));
    }
    return table;
}

std::optional<std::string> Localization::TryLocalize(std::string_view key) const {
    const std::string* text = m_localized.Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

std::string Localization::LocalizeDefault(std::string_view key) const {
    // While the default language is current, its texts are in m_localized and the other table may
    // still be empty. An absent key is returned as the text.
    return (m_language == m_defaultLanguage ? m_localized : m_defaultLocalized).ValueOr(key, std::string(key));
}

void Localization::TranslateAll() {
    const Canvas* canvas = m_world->FindComponent<Canvas>();
    if (!canvas) return;
    // Inactive objects are included so that panels not yet shown are translated too.
    const auto texts = canvas->Owner().GetComponentsInChildren<Text>(Search::IncludeInactive);
    for (const auto& text : texts) text->SetContent(Localize(text->Content()));
    m_logger->Log("{} Translated All: {}", Owner().Name(), texts.size());
}

}  // namespace Orv
