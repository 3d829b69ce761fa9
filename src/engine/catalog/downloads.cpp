/*
 * Fetches files one at a time without blocking: the owner calls Advance until it returns true. The
 * first entry of the missing list is the one being fetched, and Advance and Status both rely on
 * that.
 */
#include "engine/catalog/downloads.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/http/http_client.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

constexpr double kTimeoutSeconds = 300;

}  // namespace

Downloads::Downloads(const AssetLocations& locations, DownloadSettings settings) : m_settings(std::move(settings)) {
    for (const AssetLocation* location : locations) {
        if (location->remote) m_totalBytes += location->remote->bytes;
        // A location without a remote counts as on the device, so each missing one has a remote to
        // read.
        if (!location->IsOnDevice()) m_missing.push_back(location);
    }
}

bool Downloads::Advance() {
    if (m_exchange && m_exchange->isDone) {
        Keep(*m_missing.front(), *std::exchange(m_exchange, nullptr));
        // The entry goes only after Keep has succeeded; the next request then starts in this same
        // call.
        m_missing.erase(m_missing.begin());
    }
    if (!m_exchange && !m_missing.empty()) {
        const std::string& url = m_missing.front()->remote->url;
        // A download starts from the catalog's loads, which no container reaches.
        m_exchange = HttpClient::Current().Send(
            {.url = m_settings.rewriteUrl ? m_settings.rewriteUrl(url) : url, .timeout = kTimeoutSeconds});
    }
    return m_missing.empty();
}

void Downloads::Keep(const AssetLocation& location, const HttpExchange& exchange) const {
    const auto fail = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("Cannot download {}: {}", exchange.query.url, reason));
    };
    if (!exchange.Succeeded()) fail(exchange.error);
    // The digests are compared as text, so the list must spell them just as Sha512Hex does.
    if (Sha512Hex(exchange.body) != location.remote->sha512) fail("it is not the file that the catalogue lists");
    if (m_settings.cacheFolder.empty()) fail("there is no folder to keep it in");
    WriteWholeFile(m_settings.cacheFolder / location.file, exchange.body);
}

DownloadStatus Downloads::Status() const {
    std::int64_t downloaded = m_totalBytes;
    for (const AssetLocation* location : m_missing) downloaded -= location->remote->bytes;
    // Of 150 bytes, with a file of 100 missing and 30 of it received, 150 - 100 + 30 = 80 are
    // here. The cap stops an overlong body from pushing the sum past the total.
    if (m_exchange) downloaded += std::min<std::int64_t>(std::ssize(m_exchange->body), m_missing.front()->remote->bytes);
    return {m_totalBytes, downloaded};
}

}  // namespace Engine
