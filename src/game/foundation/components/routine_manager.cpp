/*
 * Runs routines on behalf of objects that are not components, and downloads pictures. Each started
 * routine is recorded with its owner's life token, by which StopAllStaticRoutines later finds it.
 */
#include "game/foundation/components/routine_manager.h"

#include "engine/canvas/sprite.h"
#include "engine/http/http_client.h"
#include "engine/http/url.h"
#include "engine/inject/container.h"

namespace Orv {

void RoutineManager::Inject(Container& services) {
    m_http = &services.Get<HttpClient>();
}

RoutineHandle RoutineManager::StartStaticRoutine(const Object& owner, Routine routine) {
    // Finished routines are cleared out at each start, which keeps the list from growing without
    // end.
    std::erase_if(m_routines, [](const Record& record) { return record.routine.IsDone(); });
    // The first step may end the owner.
    LifeToken life = owner.Life();
    const RoutineHandle started = StartRoutine(owner, std::move(routine));
    m_routines.push_back({std::move(life), started});
    return started;
}

void RoutineManager::StopAllStaticRoutines(const Object& owner) {
    const LifeToken life = owner.Life();
    // Walks a copy, so the list may change while a routine is being stopped.
    for (const Record& record : std::vector(m_routines)) {
        if (record.owner == life) record.routine.Stop();
    }
}

void RoutineManager::SetSpriteByURL(std::string url, std::function<void(std::shared_ptr<Sprite>)> callback) {
    if (!IsWebAddress(url)) return callback(nullptr);
    // Not recorded in m_routines, so StopAllStaticRoutines does not reach a download.
    Start(DownloadSprite(std::move(url), std::move(callback)));
}

// Takes its parameters by value because the coroutine outlives the call that started it.
Routine RoutineManager::DownloadSprite(std::string url, std::function<void(std::shared_ptr<Sprite>)> callback) {
    const auto exchange = m_http->Send({.url = std::move(url)});
    co_await Until([exchange] { return exchange->isDone; });
    callback(exchange->Succeeded() ? Sprite::Decode(exchange->body) : nullptr);
}

}  // namespace Orv
