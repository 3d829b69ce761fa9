#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The first item of a `UniversalAnalyticEvent`. The name is that of the event in the analytics service. `BoostReq` and
/// `SellVehReq` are notes for the next report and are never sent.
ENUM(AppmetricaEvent, Tutorial, Buy, Research, Sell, Boost, BoostReq, SellVehReq, ConsumableAutoBuy, ConsumableUse,
     WinRateForCar);

/// First labels of purchase reports.
ENUM(AppmetricaBuyType, Slot, CarResearch, CarSilver, CarGold, PaintSilver, PaintGold, WheelsSilver, WheelsGold, Equipment,
     BodyKitSilver, BodyKitGold, Module);

ENUM(WinRateForCarEvents, Win, StartBattle, ToBattleButtonPressed);

/// The steps of the first-run funnel. The analytics service hears each once per device.
ENUM(AppmetricaTutorialEvent, HelloGetPhotonServers = 1, HelloLoadingBundles, HelloLoadingConfig, HelloEULA, HelloEnterName,
     BattleTutorialLoading, BattleTutorialGreetings, BattleTutorialMove, BattleTutorialPickUpBonus, BattleTutorialCapture,
     BattleTutorialRam, BattleTutorialShoot, BattleTutorialResults, BattleTutorialLoadingHangar, GarageTutorialShellSlotsClick,
     GarageTutorialBuyEquipment, GarageTutorialBackToHangar, GarageTutorialUpgradeClick, GarageTutorialWaitingUpgrade,
     GarageTutorialBackToHanagar2, FirstBattleLoading, FirstBattleChooseCar, FirstBattleBattle, FirstBattleBattleResults,
     GarageTutorialLoadingHangar, GarageTutorialAmmoSlotClick, GarageTutorialAmmonationBuyClick,
     GarageTutorialWaitingAmmonationBuy, GarageTutorialBackToHangar3, GarageTutorialCamouflagesSlotClick,
     GarageTutorialCamouflageClick, GarageTutorialWaitingCamouflageBuy, GarageTutorialBackToHangar4, GarageTutorialToBattle,
     BattleTutorialStep2, BattleTutorialStep3, BattleTutorialStep4, BattleTutorialStep5, BattleTutorialStep6, BattleTutorialStep7,
     BattleTutorialStep8, BattleTutorialStep9, BattleTutorialStep10, BattleTutorialStep11, BattleTutorialStep12,
     BattleTutorialStep13, BattleTutorialStep14, BattleTutorialStep115);

}  // namespace Orv
