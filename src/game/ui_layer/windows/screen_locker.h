#pragma once

#include "game/contracts/hangar/i_screen_locker.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

class IMainData;
class ISceneManager;
class IUI;
class IUnitHangar;

/// Keeps the player from acting while a request is on its way: it sends `LockUI` [true] at a request to the server and [false] at
/// the first answer. In battle it locks nothing.
class ScreenLocker final : public MonoSenderBase, public IScreenLocker {
public:
    bool IsLocked() const { return m_isLocked; }

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    void Lock(bool isLocked);
    void WatchUnit(int id);

    ISceneManager* m_scenes = nullptr;
    IMainData* m_mainData = nullptr;
    IUI* m_ui = nullptr;
    std::vector<ISender*> m_watched;
    std::vector<DataKey> m_notLockScreen;
    Handle<IUnitHangar> m_unit;  ///< The selected one, which sends requests of its own.
    bool m_isLocked = false;
};

}  // namespace Orv
