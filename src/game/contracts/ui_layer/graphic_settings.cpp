/*
 * Fills the graphics settings from named fields, of which only the level is required, and keeps
 * the remembered preset in step with it.
 */
#include "game/contracts/ui_layer/graphic_settings.h"

#include "engine/assets/fields.h"

namespace Orv {

void GraphicSettings::Describe(Fields& fields) {
    fields.Required("level", level);
    // `currentLevel` is no field of its own, so it is derived here from the level just described.
    SetLevel(level);
    fields.Optional("renderDistanceQuality", renderDistanceQuality);
    fields.Optional("renderDistanceValue", renderDistanceValue);
    fields.Optional("textureQuality", textureQuality);
    fields.Optional("resolutionScalingDPIFactor", resolutionScalingDPIFactor);
    fields.Optional("effectsQuality", effectsQuality);
    fields.Optional("postProc", postProc);
    fields.Optional("shadows", shadows);
    fields.Optional("addObj", addObj);
    fields.Optional("syncFrames", syncFrames);
    fields.Optional("materialQualityLevel", materialQualityLevel);
}

void GraphicSettings::SetLevel(QualitySettingLevel value) {
    level = value;
    // For `Manual` this assigns `currentLevel` to itself: Low, then Manual, still remembers Low.
    currentLevel = QualityLevel();
}

}  // namespace Orv
