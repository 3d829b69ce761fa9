#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "game/contracts/game_data/matchmaker_rule.h"

namespace Orv {

/// How all soldier bots aim and fire.
struct BotSettingsNew final : Asset {
    void Describe(Fields& fields) override;

    int fireInSeries = 3;                   ///< Shots after which a bot decides anew whether to hit a human.
    float pauseAfterChangeAimPoint = 0.2f;  ///< Seconds.
    bool debugEnabled = false;
    float fireAccuracy = 0;            ///< The share of bursts at humans that are meant to hit.
    float fireRadius = 20;             ///< The most metres by which the others miss.
    float excludeFireRadius = 2;       ///< Metres; the least.
    Vec3 zoneShift{0};                 ///< Metres in world space, added to every miss.
    float rotationSpeed = 90;          ///< Degrees a second.
    float verticalRotationSpeed = 45;  ///< Degrees a second.
};

/// What weighs with the soldier bots of one behaviour.
struct BotTypeConfig final : Asset {
    void Describe(Fields& fields) override;

    BotBehaviours botType = BotBehaviours::Fighter;
    float healthInfluence = 1;  ///< A factor on how much the bot's health weighs in its choices.
    float ammoInfluence = 1;    ///< A factor on how much the bot's ammunition weighs in its choices.
};

}  // namespace Orv
