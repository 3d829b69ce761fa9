/*
 * Ties the tuning values of soldier bots to named fields of their assets, so that designers can
 * set them without touching code. Every field is registered as optional under its member's own
 * name, and the quoted strings must match the asset data.
 */
#include "game/bots/roster/bot_tuning.h"

#include "engine/assets/fields.h"

namespace Orv {

void BotSettingsNew::Describe(Fields& fields) {
    fields.Optional("fireInSeries", fireInSeries);
    fields.Optional("pauseAfterChangeAimPoint", pauseAfterChangeAimPoint);
    fields.Optional("debugEnabled", debugEnabled);
    fields.Optional("fireAccuracy", fireAccuracy);
    fields.Optional("fireRadius", fireRadius);
    fields.Optional("excludeFireRadius", excludeFireRadius);
    fields.Optional("zoneShift", zoneShift);
    fields.Optional("rotationSpeed", rotationSpeed);
    fields.Optional("verticalRotationSpeed", verticalRotationSpeed);
}

void BotTypeConfig::Describe(Fields& fields) {
    fields.Optional("botType", botType);
    fields.Optional("healthInfluence", healthInfluence);
    fields.Optional("ammoInfluence", ammoInfluence);
}

}  // namespace Orv
