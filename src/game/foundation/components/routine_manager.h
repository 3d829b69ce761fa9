#pragma once

#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/components/i_routine_manager.h"

namespace Engine {
class HttpClient;
}

namespace Orv {

/// The project's host of routines for plain objects.
class RoutineManager final : public MonoSenderBase, public IRoutineManager {
public:
    void Inject(Container& services) override;
    RoutineHandle StartStaticRoutine(const Object& owner, Routine routine) override;
    void StopStaticRoutine(const RoutineHandle& routine) override { routine.Stop(); }
    void StopAllStaticRoutines(const Object& owner) override;
    void SetSpriteByURL(std::string url, std::function<void(std::shared_ptr<Sprite>)> callback) override;

private:
    /// A routine that was started, and whose it is.
    struct Record {
        LifeToken owner;
        RoutineHandle routine;
    };

    Routine DownloadSprite(std::string url, std::function<void(std::shared_ptr<Sprite>)> callback);

    std::vector<Record> m_routines;
    HttpClient* m_http = nullptr;
};

}  // namespace Orv
