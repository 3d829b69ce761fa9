/*
 * Serves texts from one legacy file per language through static methods backed by a single
 * registered instance. Creation registers the instance, then sets the default language, which
 * starts a routine that refills the dictionary and announces the change a frame later. GetText and
 * ContainsKey read that dictionary and tolerate a missing instance.
 */
#include "game/game_data/localization/localizer.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/foundation/events/dispatcher.h"
#include "game/game_data/localization/localized_item.h"

namespace Orv {
namespace {

using Tongue = Localizer::LocalizationLanguage;

/// Those who speak these get Russian.
constexpr std::string_view kRussianReaders[] = {"kk", "uk", "be", "uz", "ba", "tt", "az", "tg", "ky", "tk", "hy", "mn"};
constexpr Tongue kWithOwnFont[] = {Tongue::Chinese, Tongue::Korean, Tongue::Vietnamese, Tongue::Japanese};

Handle<Localizer>& Instance() {
    return System<Handle<Localizer>>();
}

std::string FileOf(Tongue language) {
    return fmt::format("texts/legacy/{}.txt", language);
}

}  // namespace

void Localizer::Inject(Container& services) {
    m_socialSettings = services.TryGet<ISocialSettings>();
    m_resources = &services.Get<Resources>();
}

void Localizer::OnCreated() {
    // A second Localizer removes itself here, before it can replace the instance or its language.
    if (Instance()) return DestroyComponent();
    // Must come before SetLanguage, which works through the registered instance.
    Instance() = this;
    SetLanguage(DefaultLanguage());
}

Tongue Localizer::DefaultLanguage() const {
    // The device's facts belong to the process, not to a world or a container.
    const std::string& locale = DeviceInfo::Current().locale;
    // Checked before the general mapping, which would turn "uk" into Ukrainian.
    if (std::ranges::count(kRussianReaders, LanguageCodeOf(locale)) > 0) return Tongue::Russian;
    // The two enums are joined by the names of their values; a language this one lacks becomes
    // English.
    const auto own = ParseEnum<Tongue>(EnumName(LanguageOfLocale(locale))).value_or(Tongue::English);
    const bool isVkontakte = m_socialSettings && m_socialSettings->Platform() == SocialPlatform::Vkontakte;
    // On Vkontakte, English gives way to Russian even where it was only the fallback above.
    return own == Tongue::English && isVkontakte ? Tongue::Russian : own;
}

bool Localizer::Loaded() {
    return Instance() != nullptr;
}

Tongue Localizer::Language() {
    return Instance() ? Instance()->m_language : Tongue::Undefined;
}

void Localizer::SetLanguage(LocalizationLanguage language) {
    // The new language is stored before the routine is made, because the routine reads it to
    // choose a file. Setting the same language again loads nothing. An instance must already
    // exist.
    if (std::exchange(Instance()->m_language, language) != language) Instance()->Start(Instance()->LoadDictionary());
}

std::string Localizer::FontPath() {
    // Korean gives "fntKorean"; a language without its own font gives "fntShare".
    return "fnt" + (std::ranges::count(kWithOwnFont, Language()) > 0 ? EnumName(Language()) : "Share");
}

Routine Localizer::LoadDictionary() {
    const DataFolder& files = m_resources->Files();
    // Without a file for the language the English texts are loaded, but m_language keeps the
    // chosen value.
    const std::string file = FileOf(files.Has(FileOf(m_language)) ? m_language : Tongue::English);
    m_dictionary.clear();
    for (const std::string& line : Split(files.Read(file), '\n')) ReadLine(line, file);
    // The dictionary is complete before this wait, so listeners to the event find the new texts.
    co_await NextFrame();
    Dispatcher::Send(EventId::OnLanguageChange);
}

void Localizer::ReadLine(const std::string& line, const std::string& file) {
    // The second character counts too, since a file may begin with a byte order mark.
    if (TextLength(line) < 2 || Contains(Substring(line, 0, 2), "#")) return;
    const std::vector<std::string> parts = Split(line, '=');
    if (parts.size() < 2) return Log::Error("Localization loading error ({}): line = {}", m_language, line);
    const std::string key = Trim(parts[0]);
    // A backslash in the file stands for a line break, and the first text for a key is kept.
    if (!m_dictionary.TryAdd(key, Trim(Replace(parts[1], "\\", "\n"))))
        Log::Error("Localization key {} already exists in file {}", key, file);
}

std::string Localizer::GetText(std::string_view key, const ValueList& parameters) {
    if (!Loaded()) {
        Log::Error("Localization is not loaded. Trying to get value for key '{}'", key);
        return {};
    }
    std::string text = Instance()->m_dictionary.ValueOr(key, {});
    // An empty text counts as missing: it is logged, and the caller gets an empty string, not the
    // key.
    if (text.empty()) Log::Error("Localization: key '{}' not found.", key);
    if (parameters.empty() || parameters.front().IsNull()) return text;
    // fmt gives '%' no special meaning, so the marks are "%%0", "%%1" and so on: "%%0 of %%1" with
    // 3 and 5 gives "3 of 5".
    for (int index = 0; const Value& parameter : parameters)
        text = Replace(text, fmt::format("%%{}", index++), parameter.ToString());
    return text;
}

bool Localizer::ContainsKey(std::string_view key) {
    // Loaded() is tested before the instance is used, so asking early gives false.
    return !key.empty() && Loaded() && Instance()->m_dictionary.Contains(key);
}

}  // namespace Orv
