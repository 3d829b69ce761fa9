/*
 * Gathers the services the hangar's tutorials share and wires both directions of messages. Inject
 * has to run before Connect, which dereferences the pointers unchecked.
 */
#include "game/hangar/tutorial/tutor_services.h"

#include "engine/inject/container.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {

void TutorServices::Inject(Container& services) {
    services.Fill(sceneManager, profile, dataContainer, dataHandler, store, ui, input);
    logger = &services.Get<ILogger>("tutor");
}

void TutorServices::Connect(ISubscriber& listener, ISender& tutorial) const {
    // Input and logger are left out, as they are only called directly.
    for (ISender* sender : std::initializer_list<ISender*>{dataHandler, ui, store, sceneManager, dataContainer, profile}) {
        sender->AddSubscriber(listener);
    }
    // Without these two lines the tutorial's layout requests would not reach the UI, nor its
    // completion the profile.
    tutorial.AddSubscriber(*ui);
    tutorial.AddSubscriber(*profile);
}

}  // namespace Orv
