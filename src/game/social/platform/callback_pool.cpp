/*
 * Hands out numbered callbacks for calls into a web page and runs the right one when the page
 * answers with its number. GetCallback takes one from the free list, the caller sets its action
 * and sends its id, and CallbackHandler finds it again by that id. A disposable one then returns
 * to the free list, while a permanent one stays in use until EnqueCallback gets it.
 */
#include "game/social/platform/callback_pool.h"

#include "engine/assets/fields.h"
#include "game/foundation/json/extract.h"

namespace Orv {

void CallbackPool::Describe(Fields& fields) {
    fields.Optional("initializeAtStart", m_initializeAtStart);
    fields.Optional("initPoolSize", m_initPoolSize);
    fields.Optional("warningOnCallbackExceedLimit", m_warningOnCallbackExceedLimit);
    fields.Optional("callbackLimit", m_callbackLimit);
}

void CallbackPool::OnFirstFrame() {
    if (m_initializeAtStart) Initialize();
}

void CallbackPool::Initialize() {
    // The flag is set before the size is checked, so a bad size is reported once. GetCallback
    // still works then, as it makes callbacks on demand.
    if (std::exchange(m_isInitialized, true)) return;
    if (m_initPoolSize < 1) return Log::Error("pool size must be greater than 0");
    for (int i = 0; i < m_initPoolSize; ++i) m_free.push_back(&CreateNewCallback());
}

Callback& CallbackPool::CreateNewCallback() {
    // The id is the index in m_callbacks, which Find relies on, so entries must never be removed
    // or reordered. A deque keeps its elements in place when it grows at the end, so the pointers
    // in m_free stay valid.
    m_callbacks.push_back({.id = std::ssize(m_callbacks)});
    // With the limit of 10, the tenth callback is the first to warn; it is made all the same.
    if (m_warningOnCallbackExceedLimit && std::ssize(m_callbacks) >= m_callbackLimit) {
        Log::Warning("total amount of callback is {}\n probably you forget to destroy some permanent callback \n"
                     " if you want to increase amount of callback limit change [callbackLimit] in  CallbackPool \n"
                     " If you want to disable this check, please make  [warningOnCallbackExceedLimit] = false",
                     m_callbacks.size());
    }
    return m_callbacks.back();
}

Callback& CallbackPool::GetCallback(CallbackType type) {
    if (m_free.empty()) m_free.push_back(&CreateNewCallback());
    Callback& callback = *m_free.front();
    m_free.pop_front();
    callback.Reset();
    callback.type = type;
    return callback;
}

void CallbackPool::EnqueCallback(Callback& callback) {
    callback.Reset();
    // A callback given back twice must be listed once, or two callers would share it.
    if (std::ranges::count(m_free, &callback) == 0) m_free.push_back(&callback);
}

Callback* CallbackPool::Find(const Json& message, std::string_view key) {
    // A missing id becomes -1 and fails the range check like any other unknown number.
    const int id = ExtractOrDefault(message, key, -1);
    if (id >= 0 && id < std::ssize(m_callbacks)) return &m_callbacks[id];
    Log::Error("The page names no known callback in '{}'", key);
    return nullptr;
}

void CallbackPool::CallbackHandler(std::string_view resultString) {
    const Json answer = Json::Parse(resultString).value_or(Json());
    Callback* callback = Find(answer, "id");
    if (!callback) return;
    // A copy runs, since an action may reset its own callback.
    if (const auto action = callback->action) action(answer["object"], *callback);
    // It goes back only after the action has run, so a new call made inside the action gets
    // another callback.
    if (callback->type == CallbackType::DISPOSABLE) EnqueCallback(*callback);
}

void CallbackPool::SetMailruEventId(std::string_view parameters) {
    Log::Info("setMailruEventId params={}", parameters);
    const Json message = Json::Parse(parameters).value_or(Json());
    if (Callback* callback = Find(message, "callbackId")) Extract(message, "mailruEventId", callback->mailruEventId);
}

}  // namespace Orv
