#pragma once

#include <deque>
#include <functional>

#include "game/foundation/components/mono_singleton.h"

namespace Orv {

/// A disposable callback goes back to the pool after its first answer; a permanent one answers any number of times.
ENUM(CallbackType, UNKNOWN, DISPOSABLE, PERMANENT);

/// The game's side of a call into a web page, which answers with the id.
struct Callback {
    static constexpr std::int64_t UNSET_HTML_EVENT_ID = -100;

    void Reset() { *this = {.id = id}; }

    std::int64_t id = 0;
    std::function<void(const Json& result, Callback& self)> action;
    std::int64_t mailruEventId = UNSET_HTML_EVENT_ID;  ///< The page's own number for the event.
    CallbackType type = CallbackType::UNKNOWN;
};

/// Numbers the calls into a web page, which can only answer with text. Callbacks live as long as the pool.
class CallbackPool final : public MonoSingleton<CallbackPool> {
public:
    void Describe(Fields& fields) override;

    /// Only the first call counts.
    void Initialize();
    Callback& GetCallback(CallbackType type);
    void EnqueCallback(Callback& callback);

    /// Takes the page's answer: {"id", optional "object"}.
    void CallbackHandler(std::string_view resultString);
    /// Takes {"callbackId", "mailruEventId"}.
    void SetMailruEventId(std::string_view parameters);

private:
    void OnFirstFrame() override;
    Callback& CreateNewCallback();
    /// Reports a message of the page that names no callback, and gives null.
    Callback* Find(const Json& message, std::string_view key);

    bool m_initializeAtStart = true;
    int m_initPoolSize = 5;
    bool m_warningOnCallbackExceedLimit = true;
    int m_callbackLimit = 10;

    bool m_isInitialized = false;
    std::deque<Callback> m_callbacks;  ///< All that were ever made, by id.
    std::deque<Callback*> m_free;
};

}  // namespace Orv
