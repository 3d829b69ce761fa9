#pragma once

#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/helpers/material_quality.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// The player's graphics settings, or one preset of them.
struct GraphicSettings {
    QualitySettingLevel level = QualitySettingLevel::Manual;
    QualitySettingLevel currentLevel = QualitySettingLevel::Low;  ///< The last preset, which `Manual` started from.
    int renderDistanceQuality = 1;                                ///< The position of the preset whose distance is used.
    int renderDistanceValue = 500;                                ///< Metres up to which models keep their detail.
    int textureQuality = 1;                                       ///< How often textures are halved.
    float resolutionScalingDPIFactor = 1;                         ///< The share of the window's resolution that the scene gets.
    int effectsQuality = 1;                                       ///< From 0, which is off, to 4.
    int postProc = 1;
    bool shadows = true;
    bool addObj = true;
    bool syncFrames = true;  ///< A frame at every second refresh of the display.
    MaterialQualityLevel materialQualityLevel = MaterialQualityLevel::MobileDefault;

    void Describe(Fields& fields);
    void SetLevel(QualitySettingLevel value);
    bool IsManual() const { return level == QualitySettingLevel::Manual; }
    QualitySettingLevel QualityLevel() const { return IsManual() ? currentLevel : level; }
};

}  // namespace Orv
