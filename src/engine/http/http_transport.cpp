/*
 * Moves each exchange through libcurl on one shared multi handle. Begin wraps the exchange in a
 * Transfer, which sets up an easy handle and attaches it. From then on bytes move only while
 * Advance or Finish runs, and the two callbacks write straight into the exchange. When libcurl
 * reports a transfer as ended, Advance lets End settle the status and error, then destroys the
 * Transfer, which detaches its handle.
 */
#include "engine/http/http_transport.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

namespace Engine {
namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB; a body of exactly that size still passes.
constexpr size_t kMaxBodyBytes = 64 << 20;
constexpr int kFirstErrorStatus = 400;

// The result is a view into `text`, so it lives no longer than that. For " a b \r\n" the first
// kept index is 1 and the last is 3, which gives the three characters "a b".
std::string_view Stripped(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// libcurl calls this once per header line and always passes 1 as the size, so `count` is the
// length in bytes. The blank line that closes the headers has no colon and is passed over.
size_t TakeHeader(char* bytes, size_t, size_t count, void* target) {
    HttpHeaders& headers = static_cast<HttpExchange*>(target)->headers;
    const std::string_view line = Stripped({bytes, count});
    if (line.starts_with("HTTP/")) {
        headers = {{"STATUS", std::string(line)}};  // A redirect's headers make way for those of the next answer.
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        const std::string_view name = line.substr(0, colon);
        // The first header of a name wins; a repeated one is dropped.
        if (!headers.Find(name)) headers.Set(name, Stripped(line.substr(colon + 1)));
    }
    return count;
}

size_t TakeBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = static_cast<HttpExchange*>(target)->body;
    // Returning less than `count` makes libcurl fail the transfer, and End then empties the body.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:") || url.starts_with("http://[::1]:");
}

}  // namespace

/// One exchange on its way.
struct HttpTransport::Transfer {
    Transfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange) : multi(multi), exchange(std::move(exchange)) {
        // The parameter has been moved from by now, so the body reads the member.
        const HttpQuery& query = this->exchange->query;
        curl_easy_setopt(easy, CURLOPT_URL, query.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Zero would mean no limit to libcurl, and Finish could then wait forever. 2.5 seconds
        // become 2500, while 0.0004 seconds truncate to 0 and are raised to 1.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(query.timeout * 1000)));
        // An empty proxy overrides one set in the environment, which could not reach this
        // machine's own loopback.
        if (IsLoopback(query.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, TakeHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this->exchange.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this->exchange.get());
        SetMethodAndHeaders(query);
        curl_multi_add_handle(multi, easy);
    }

    // The handle leaves the multi handle before it is cleaned up, and the header list goes last
    // because libcurl uses it without copying.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerLines);
    }

    void SetMethodAndHeaders(const HttpQuery& query) {
        if (query.body) {
            // libcurl does not copy the posted bytes, so the query's body must stay unchanged
            // until the transfer ends. The explicit size lets it contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, query.body->data());
            // On a kept connection that dies, the library would post again unasked, and a purchase could be made twice.
            curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        } else {
            // Only queries without a body follow redirects. A post gets the 3xx answer itself,
            // which End does not count as an error.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        }
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        // A name without a value removes the header: libcurl would otherwise send "Expect:
        // 100-continue" with larger posts and wait for the server's consent.
        headerLines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : query.headers)
            headerLines = curl_slist_append(headerLines, fmt::format("{}: {}", name, value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
    }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {  // However far it got, no answer came.
            status = 0;
            exchange->headers = {};
            exchange->body.clear();
        }
        exchange->statusCode = static_cast<int>(status);
        if (result != CURLE_OK) {
            exchange->error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            // The status line serves as the message, such as "HTTP/1.1 404 Not Found". Headers and
            // body stay readable.
            exchange->error = exchange->headers.Find("STATUS").value_or("HTTP error");
        }
    }

    CURLM* multi;
    std::shared_ptr<HttpExchange> exchange;
    CURL* easy = curl_easy_init();
    curl_slist* headerLines = nullptr;
};

HttpTransport::HttpTransport() : m_multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    // The global set-up has to precede curl_multi_init, so the member starts out null and is
    // filled below. Being static, this runs once per process.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi.reset(curl_multi_init());
}

// `m_transfers` is declared after `m_multi` and so is destroyed first, while the multi handle that
// its transfers detach from still exists.
HttpTransport::~HttpTransport() = default;

void HttpTransport::Begin(std::shared_ptr<HttpExchange> exchange) {
    m_transfers.push_back(std::make_unique<Transfer>(m_multi.get(), std::move(exchange)));
}

// Compares addresses, so a copy of a moving exchange does not count.
bool HttpTransport::IsMoving(const HttpExchange& exchange) const {
    return std::ranges::any_of(m_transfers, [&](const auto& transfer) { return transfer->exchange.get() == &exchange; });
}

void HttpTransport::Advance() {
    if (m_transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(m_multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
        auto ended = std::ranges::find(m_transfers, message->easy_handle, [](const auto& transfer) { return transfer->easy; });
        (*ended)->End(message->data.result);
        // Erasing removes the easy handle, which invalidates `message`; its result must be read
        // before this.
        m_transfers.erase(ended);
    }
}

void HttpTransport::Finish(const HttpExchange& exchange) {
    constexpr int kNapMilliseconds = 50;
    // The poll returns early on network activity. Other transfers move along while this one is
    // awaited.
    for (Advance(); IsMoving(exchange); Advance()) curl_multi_poll(m_multi.get(), nullptr, 0, kNapMilliseconds, nullptr);
}

}  // namespace Engine
