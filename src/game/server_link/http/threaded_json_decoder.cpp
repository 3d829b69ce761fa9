#include "game/server_link/http/threaded_json_decoder.h"

#include <future>

#include "engine/scene/world.h"

namespace Http {

using namespace Engine;

namespace {

constexpr float kPollSeconds = 0.1f;

}  // namespace

// The accessor itself, for the static `Decode`.
ThreadedJsonDecoder& ThreadedJsonDecoder::Instance() {
    // Decoding is a static call from code that holds no container; the decoder lives in the running world's lasting scene.
    SceneObject& persistent = World::Current().PersistentScene().Top();
    if (auto* decoder = persistent.GetComponentInChildren<ThreadedJsonDecoder>()) return *decoder;
    return persistent.CreateChild("ThreadedJsonDecoder").AddComponent<ThreadedJsonDecoder>();
}

void ThreadedJsonDecoder::Decode(std::string json, Callback callback) {
    ThreadedJsonDecoder& decoder = Instance();
    decoder.Start(decoder.Run(std::move(json), std::move(callback)));
}

Routine ThreadedJsonDecoder::Run(std::string json, Callback callback) {
    auto worker = std::async(std::launch::async, [json = std::move(json)] {
        std::string error;
        Json data = Json::Parse(json, &error).value_or(Json());
        return std::pair(std::move(data), std::move(error));
    });
    do co_await Seconds(kPollSeconds);
    while (worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    std::apply(callback, worker.get());
}

}  // namespace Http
