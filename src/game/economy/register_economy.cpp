/*
 * Makes the economy's components known to the class registry by type: the stores, the bank parts,
 * the production controller and the reward chains. It keeps no state of its own. A new component
 * needs both its include and a line in the function.
 */
#include "game/economy/register_economy.h"

#include "engine/assets/class_registry.h"
#include "game/economy/bank/bank_controller.h"
#include "game/economy/bank/local_store_sdk.h"
#include "game/economy/bank/offers_controller.h"
#include "game/economy/chains/reward_chains_manager.h"
#include "game/economy/production/individual_production_controller.h"
#include "game/economy/stores/store.h"
#include "game/economy/stores/store_co_units.h"
#include "game/economy/stores/store_consumables.h"
#include "game/economy/stores/store_modules.h"
#include "game/economy/stores/store_presets.h"
#include "game/economy/stores/store_tasks.h"
#include "game/economy/stores/store_vehicles.h"

namespace Orv {

void RegisterEconomy(ClassRegistry& classes) {
    // Nothing is linked here. Store looks up the SubStore components on its own object later, in
    // OnCreated.
    classes.Add<Store>();
    classes.Add<StoreVehicles>();
    classes.Add<StoreConsumables>();
    classes.Add<StoreModules>();
    classes.Add<StoreCoUnits>();
    classes.Add<StorePresets>();
    classes.Add<StoreTasks>();
    classes.Add<BankController>();
    classes.Add<LocalStoreSdk>();
    classes.Add<OffersController>();
    classes.Add<IndividualProductionController>();
    classes.Add<RewardChainsManager>();
}

}  // namespace Orv
