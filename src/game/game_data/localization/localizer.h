#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Resources;
}  // namespace Engine

namespace Orv {

class ISocialSettings;

/// The older localizer, which countdowns take their unit words from. Its files hold "key = text" lines.
class Localizer final : public Component {
public:
    NESTED_ENUM(LocalizationLanguage, Undefined, Russian, English, German, French, Chinese, Italian, Spanish, Korean, Vietnamese,
                Japanese);

    void Inject(Container& services) override;

    static bool Loaded();
    static LocalizationLanguage Language();
    /// Another language is loaded, and announced with `OnLanguageChange` in the next frame.
    static void SetLanguage(LocalizationLanguage language);
    /// The name of the font that the language needs.
    static std::string FontPath();

    /// Puts the parameters in the places of "%%0", "%%1" and so on. A missing text is an error, and empty.
    static std::string GetText(std::string_view key, const ValueList& parameters = {});
    static bool ContainsKey(std::string_view key);

private:
    void OnCreated() override;
    LocalizationLanguage DefaultLanguage() const;
    Routine LoadDictionary();
    void ReadLine(const std::string& line, const std::string& file);

    LocalizationLanguage m_language = LocalizationLanguage::Undefined;
    OrderedMap<std::string, std::string> m_dictionary;
    ISocialSettings* m_socialSettings = nullptr;  ///< Null in a build without them.
    Resources* m_resources = nullptr;
};

}  // namespace Orv
