/*
 * Holds the current graphics record, copies it into the renderer's quality and announces its
 * parts. A preset level picked through SetGraphicsQuality replaces the whole record, while a
 * single change goes through Change and turns the level to Manual. Both paths run UpdateRenderer
 * before Announce, so listeners find the renderer already up to date. LoadSettings either picks a
 * preset for the device or rebuilds the record from the store. The presets read by Describe and
 * the pointers from Init must be in place before that.
 */
#include "game/ui_layer/options/graphics_settings_applier.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/contracts/ui_layer/i_input.h"

namespace Orv {
namespace {

using Name = GameSettingsParameter;

constexpr int kBestTextureLevel = 3;  ///< The screen counts texture levels up from 1, the record counts halvings.
constexpr int kDefaultPreset = 1;
constexpr std::array kParticleDensities{0.25f, 0.5f, 0.75f, 1.0f, 1.0f};  ///< By effects quality.

// The order of announcements after a preset is applied. Loading Manual settings uses kManualOrder,
// which differs in its last two places.
constexpr Name kPresetOrder[] = {Name::Textures, Name::Effects,    Name::ClippingPlanes, Name::Shadows,
                                 Name::PostProc, Name::SyncFrames, Name::AddObj};
constexpr Name kManualOrder[] = {Name::Textures, Name::Effects, Name::ClippingPlanes, Name::Shadows,
                                 Name::PostProc, Name::AddObj,  Name::SyncFrames};

constexpr auto kQualityKey = "GraphicsSettings_Quality";
constexpr auto kCurrentQualityKey = "GraphicsSettings_CurrentQuality";
constexpr auto kSyncFramesKey = "GraphicsSettings_SyncFrames";
constexpr std::pair<const char*, bool GraphicSettings::*> kStoredSwitches[] = {
    {"GraphicsSettings_Shadows", &GraphicSettings::shadows},
    {"GraphicsSettings_AddObj", &GraphicSettings::addObj},
};
constexpr std::pair<const char*, int GraphicSettings::*> kStoredNumbers[] = {
    {"GraphicsSettings_Effects", &GraphicSettings::effectsQuality},
    {"GraphicsSettings_DOF", &GraphicSettings::postProc},
    {"GraphicsSettings_Textures", &GraphicSettings::textureQuality},
    {"GraphicsSettings_RenderDistance", &GraphicSettings::renderDistanceQuality},
};

// ClippingPlanes is announced as the distance value and not as the step. The default branch serves
// SyncFrames, the one remaining name that the callers pass.
Value AnnouncedValue(const GraphicSettings& settings, Name setting) {
    switch (setting) {
    case Name::ClippingPlanes: return settings.renderDistanceValue;
    case Name::Effects: return settings.effectsQuality;
    case Name::Textures: return settings.textureQuality;
    case Name::PostProc: return settings.postProc;
    case Name::Shadows: return settings.shadows;
    case Name::AddObj: return settings.addObj;
    default: return settings.syncFrames;
    }
}

// Needs the renderer's old level to know which keyword to turn off, so SetGraphicsQuality calls it
// before UpdateRenderer sets the new one. Going from level 1 to 2 turns QUALITY_LEVEL_1 off and
// QUALITY_LEVEL_2 on.
void SwapQualityKeyword(RenderSystem& renderer, int level) {
    if (renderer.quality.level == level) return;
    renderer.globals.SetKeyword(fmt::format("QUALITY_LEVEL_{}", renderer.quality.level), false);
    renderer.globals.SetKeyword(fmt::format("QUALITY_LEVEL_{}", level), true);
}

}  // namespace

void GraphicsSettingsApplier::Describe(Fields& fields) {
    fields.Required("graphicsDefaults", m_graphicsDefaults);
    // PresetAt clamps to the last index, and an empty list would leave it no valid one.
    if (m_graphicsDefaults.empty()) fields.Fail("there must be a preset");
    fields.Optional("graphicsBySystemRequirements", m_graphicsBySystemRequirements);
}

void GraphicsSettingsApplier::Init(ISender& options, IInput& input, Container& services) {
    m_options = &options;
    m_input = &input;
    services.Fill(m_prefs, m_window, m_renderer);
}

const GraphicSettings& GraphicsSettingsApplier::PresetAt(int index) const {
    return m_graphicsDefaults[std::clamp<int>(index, 0, std::ssize(m_graphicsDefaults) - 1)];
}

void GraphicsSettingsApplier::Apply(const SettingChange& change) {
    const auto setting = change.setting;
    if (setting == Name::Quality) return SetGraphicsQuality(change.Index());
    // The value in the change is not used: each request flips the current state.
    if (setting == Name::FullScreen) return SetFullScreen(!m_fullScreen);
    if (!Change(change)) return;
    UpdateRenderer();
    Announce(setting);
    // The first single change after a preset goes on to mark the record Manual and send
    // SettingsUpdate, because the level has changed as well. Later ones stop here.
    if (m_settings.IsManual()) return;
    m_settings.SetLevel(QualitySettingLevel::Manual);
    m_options->Event(Message::SettingsUpdate);
}

bool GraphicsSettingsApplier::Change(const SettingChange& change) {
    switch (change.setting) {
    case Name::ClippingPlanes: SetClippingPlanes(change.Index()); break;
    case Name::Effects: m_settings.effectsQuality = change.Index(); break;
    // Screen level 3 becomes 0 halvings and level 1 becomes 2.
    case Name::Textures: m_settings.textureQuality = kBestTextureLevel - change.Index(); break;
    case Name::PostProc: m_settings.postProc = change.Index(); break;
    case Name::Shadows: m_settings.shadows = change.IsOn(); break;
    case Name::AddObj: m_settings.addObj = change.IsOn(); break;
    case Name::SyncFrames: m_settings.syncFrames = change.IsOn(); break;
    default: return false;
    }
    return true;
}

// The distance is taken from the preset at position step, which keeps step and value in agreement.
// With three presets, step 5 gets the distance of the last one.
void GraphicsSettingsApplier::SetClippingPlanes(int step) {
    m_settings.renderDistanceQuality = step;
    m_settings.renderDistanceValue = PresetAt(step).renderDistanceValue;
}

void GraphicsSettingsApplier::SetGraphicsQuality(int level) {
    const auto wanted = static_cast<QualitySettingLevel>(level);
    // Manual has no preset to copy, so the present values stay and nothing is announced.
    if (wanted == QualitySettingLevel::Manual) return m_settings.SetLevel(wanted);
    const auto preset = std::ranges::find(m_graphicsDefaults, wanted, &GraphicSettings::level);
    // The copy brings the preset's own level along, so a level without a preset ends up as that of
    // the fallback.
    m_settings = preset != m_graphicsDefaults.end() ? *preset : PresetAt(kDefaultPreset);
    SetClippingPlanes(m_settings.renderDistanceQuality);
    SwapQualityKeyword(*m_renderer, static_cast<int>(m_settings.level));
    UpdateRenderer();
    for (const Name setting : kPresetOrder) Announce(setting);
    m_options->Event(Message::SettingsUpdate);
}

void GraphicsSettingsApplier::UpdateRenderer() const {
    Quality& quality = m_renderer->quality;
    quality.SetLevel(static_cast<int>(m_settings.QualityLevel()));
    quality.shadows = m_settings.shadows;
    quality.textureReduction = std::clamp(m_settings.textureQuality, 0, kBestTextureLevel - 1);
    // Fewer halvings take the scale of a higher preset: a reduction of 0 uses preset 2, a
    // reduction of 2 uses preset 0.
    quality.renderScale = PresetAt(kBestTextureLevel - 1 - quality.textureReduction).resolutionScalingDPIFactor;
    // An effects quality of 1 gives 0.5, while 7 is clamped to 4 and gives 1.
    quality.particleDensity = kParticleDensities[std::clamp<int>(m_settings.effectsQuality, 0, kParticleDensities.size() - 1)];
}

void GraphicsSettingsApplier::Announce(Name setting) const {
    m_options->Event(Message::SettingsChanged,
                     SettingAnnouncement{.setting = setting, .value = AnnouncedValue(m_settings, setting)}.ToParameters());
}

void GraphicsSettingsApplier::SetFullScreen(bool isOn) {
    // The exchange stores the new state and hands back the old one, so a repeated request ends
    // here without touching the window.
    if (std::exchange(m_fullScreen, isOn) == isOn) return;
    m_window->SetFullScreen(isOn);
    m_options->Event(Message::FullScreenMode, {isOn});
}

int GraphicsSettingsApplier::GetQualityBySystemRequipments() const {
    using Platform = QualitySystemRequirements::PlatformType;
    // The machine's facts are detected once for the process and belong to no world.
    const DeviceInfo& device = DeviceInfo::Current();
    // Drawing in software makes no use of the graphics card, so its memory counts as 0 for the
    // rules.
    const int graphicsMemory = m_window->DrawsInSoftware() ? 0 : device.graphicsMemoryMegabytes;
    int level = QualitySystemRequirements::kNoPreset;
    for (const QualitySystemRequirements& rule : m_graphicsBySystemRequirements) {
        if (rule.platformType != (m_input->IsMobile() ? Platform::Mobile : Platform::PC)) continue;
        // A later rule for the same platform replaces the earlier answer, so the last one decides.
        level = rule.GetQualityByRequirements(device.memoryMegabytes, graphicsMemory);
    }
    return level;
}

// Until kFirstBootKey is set, which Options::SaveSettings does, the device's preset goes before
// the stored values at each load. If the rules give no preset, the store is read after all.
void GraphicsSettingsApplier::LoadSettings() {
    if (m_prefs->GetInt(kFirstBootKey) == 0) {
        if (const int level = GetQualityBySystemRequipments(); level != QualitySystemRequirements::kNoPreset) {
            SetGraphicsQuality(level);
            return SaveSettings();
        }
    }
    ReadStore();
    // For a level other than Manual the preset replaces the single values just read, so those
    // count only for Manual.
    if (!m_settings.IsManual()) return SetGraphicsQuality(static_cast<int>(m_settings.level));
    UpdateRenderer();
    for (const Name setting : kManualOrder) Announce(setting);
}

void GraphicsSettingsApplier::ReadStore() {
    const KeyValueStore& store = *m_prefs;
    const GraphicSettings& defaults = PresetAt(kDefaultPreset);
    const auto readLevel = [&](const char* key) {
        return static_cast<QualitySettingLevel>(store.GetInt(key, static_cast<int>(defaults.level)));
    };
    m_settings.currentLevel = readLevel(kCurrentQualityKey);
    m_settings.SetLevel(readLevel(kQualityKey));
    for (const auto& [key, field] : kStoredSwitches) m_settings.*field = store.GetInt(key, defaults.*field) == 1;
    for (const auto& [key, field] : kStoredNumbers) m_settings.*field = store.GetInt(key, defaults.*field);
    // The fallback here is the value already in the record and not the one of the default preset.
    m_settings.syncFrames = store.GetInt(kSyncFramesKey, m_settings.syncFrames) == 1;
    SetClippingPlanes(m_settings.renderDistanceQuality);
}

void GraphicsSettingsApplier::SaveSettings() {
    KeyValueStore& store = *m_prefs;
    store.SetInt(kQualityKey, static_cast<int>(m_settings.level));
    store.SetInt(kCurrentQualityKey, static_cast<int>(m_settings.QualityLevel()));
    for (const auto& [key, field] : kStoredSwitches) store.SetInt(key, m_settings.*field);
    for (const auto& [key, field] : kStoredNumbers) store.SetInt(key, m_settings.*field);
    store.SetInt(kSyncFramesKey, m_settings.syncFrames);
    store.Save();
}

}  // namespace Orv
