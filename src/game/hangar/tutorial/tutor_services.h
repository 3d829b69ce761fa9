#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Container;
}

namespace Orv {

class IDataContainer;
class IDataHandler;
class IInput;
class ILogger;
class IProfile;
class ISceneManager;
class ISender;
class IStore;
class ISubscriber;
class IUI;

/// The services that the hangar's tutorials hear and speak to.
struct TutorServices {
    ISceneManager* sceneManager = nullptr;
    IProfile* profile = nullptr;
    IDataContainer* dataContainer = nullptr;
    IDataHandler* dataHandler = nullptr;
    IStore* store = nullptr;
    IUI* ui = nullptr;
    IInput* input = nullptr;
    ILogger* logger = nullptr;

    void Inject(Container& services);
    /// The tutorial hears the six senders, and the UI and the profile hear the tutorial.
    void Connect(ISubscriber& listener, ISender& tutorial) const;
};

}  // namespace Orv
