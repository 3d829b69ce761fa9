/*
 * Speaks to a running game server over real connections, and measures how it fares meanwhile. A
 * Speaker signs its posts with the server's own key and carries device and token from one answer
 * to the next. The two Measure functions send one prepared request over and over to get a rate and
 * a worst wait, while ResidentPeak samples this process's memory from a thread. SignUp and
 * CountStored bypass HTTP and run inside the server's request handling.
 */
#include "support/backend_speaker.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/core/crypto.h"
#include "support/engine_raw_connection.h"

namespace Backend {

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

int PortOf(const GameServer& server) {
    return std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
}

// "Connection: close" is what lets a caller read to the end of the stream and have the whole
// answer.
std::string PostBytes(std::string_view path, std::string_view body, std::string_view signature) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "X-SIGNATURE: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       path, signature, body.size(), body);
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Skips the six characters of the label; stol then passes over the blanks and stops at the
        // unit. Without such a line the result is 0.
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

// The first reading is taken before the thread starts, so Kilobytes has a value at once. From then
// on only the thread writes the peak, so its separate load and store lose nothing.
ResidentPeak::ResidentPeak()
    : m_peak(ResidentKilobytes()), m_watch([this](const std::stop_token& stop) {
          for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1)))
              m_peak = std::max(m_peak.load(), ResidentKilobytes());
      }) {}

int StatusOf(const Json& answer) {
    // A document without a status gives -1, which keeps a failed post apart from a refusal with
    // status 0.
    return answer["status"].AsInt(-1);
}

std::string Speaker::Body(FormFields fields) const {
    fields.insert(fields.end(), {{"application", "test"}, {"device", device}, {"token", token}});
    return EncodeForm(fields);
}

std::string Speaker::Signature(std::string_view body) const {
    return Sha512Hex(m_server->SigningKey() + std::string(body));
}

std::string Speaker::Request(std::string_view path, FormFields fields) const {
    // The body is encoded once and used for both, as the signature holds only for these very
    // bytes.
    const std::string body = Body(std::move(fields));
    return PostBytes(path, body, Signature(body));
}

Json Speaker::Post(std::string_view path, FormFields fields) {
    Testing::RawConnection line(PortOf(*m_server), m_from);
    line.Send(Request(path, std::move(fields)));
    const std::string answer = line.ReadToEnd();
    const std::size_t bodyStart = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 200") || bodyStart == answer.npos) return {};
    // An answer that does not parse becomes a null document, and device and token stay as they
    // were.
    Json document = Json::Parse(std::string_view(answer).substr(bodyStart + 4)).value_or(Json());
    device = document["device"].AsString(device);
    token = document["token"].AsString(token);
    return document;
}

void Speaker::SignUp() {
    Post("/options/load");
    // Needs the token that the post above has just brought.
    m_server->Requests().Run("", EncodeForm({{"token", token}}), [](Call& call) { call.Me().profile["Experience"] = 20'000; });
}

Bystander Measure(GameServer& server, double seconds, Speaker& asker, std::string_view path) {
    // Made once, so every round sends the same bytes, and tokens in the answers are not taken
    // over.
    const std::string request = asker.Request(path);
    int answered = 0;
    Bystander seen;
    for (const auto start = SteadyClock::now(); SecondsSince(start) < seconds;) {
        const auto asked = SteadyClock::now();
        Testing::RawConnection line(PortOf(server), asker.From());
        line.Send(request);
        answered += line.ReadToEnd().starts_with("HTTP/1.1 200") ? 1 : 0;
        // Every request counts here, even one that was not answered with 200; the rate counts only
        // those that were.
        seen.worstWait = std::max(seen.worstWait, SecondsSince(asked));
    }
    seen.rate = answered / seconds;
    return seen;
}

Bystander Measure(const GameServer& server, double seconds) {
    // Carries no device or token, and its signature header is empty.
    const std::string request = PostBytes("/options/photon", "application=test");
    int answered = 0;
    Bystander seen;
    for (const auto start = SteadyClock::now(); SecondsSince(start) < seconds;) {
        const auto asked = SteadyClock::now();
        Testing::RawConnection line(PortOf(server), "127.0.0.1");
        line.Send(request);
        answered += line.ReadToEnd().starts_with("HTTP/1.1 200") ? 1 : 0;
        seen.worstWait = std::max(seen.worstWait, SecondsSince(asked));
    }
    seen.rate = answered / seconds;
    return seen;
}

std::int64_t CountStored(GameServer& server, Engine::Sql query) {
    std::int64_t count = 0;
    // The query must yield at least one row, as a count does, because the row is read unchecked.
    server.Requests().Run("/test/count", "", [&](Call& call) { count = call.Db().FirstRow(query)->Int(0); });
    return count;
}

}  // namespace Backend
