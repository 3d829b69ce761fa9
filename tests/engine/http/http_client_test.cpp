#include "engine/http/http_client.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/http/http_host.h"
#include "engine/http/url.h"
#include "support/engine_canned_server.h"

namespace Engine {
namespace {

using Testing::CannedServer;

class HttpClientTest : public testing::Test {
protected:
    HttpExchange Fetch(HttpQuery query) {
        auto exchange = client.Send(std::move(query));
        client.Update(0);
        EXPECT_TRUE(exchange->isDone);
        return *exchange;
    }

    // The host's threads write these and the test reads them; the socket between the two is no ordering that the thread
    // checker sees, so both sides take the lock.
    std::vector<std::string> Visits() {
        const std::scoped_lock lock(mutex);
        return visits;
    }
    std::size_t Servers() {
        const std::scoped_lock lock(mutex);
        return servers.size();
    }

    std::mutex mutex;
    std::vector<std::string> visits;
    std::set<std::thread::id> servers;
    HttpHost host{"127.0.0.1", 0, [this](const HttpVisit& visit) {
                      const std::scoped_lock lock(mutex);
                      visits.push_back(visit.path);
                      servers.insert(std::this_thread::get_id());
                      return HttpAnswer{.status = visit.path == "/broken" ? 502 : 200,
                                        .body = visit.body,
                                        .headers = {{"X-Echo", visit.headers.Find("x-ask").value_or("none")}}};
                  }};
    HttpClient client{HttpClient::Pace::Lockstep};
};

TEST_F(HttpClientTest, CarriesALargeFormAndHeadersBothWaysWithoutBlocking) {
    HttpClient live;
    const std::string form = "data=" + std::string(100'000, 'x');
    auto exchange = live.Send({.url = host.Url() + "/echo", .body = form, .headers = {{"X-ASK", "42"}}});
    EXPECT_FALSE(exchange->isDone);
    live.Flush(10);

    EXPECT_TRUE(exchange->Succeeded());
    EXPECT_EQ(exchange->body, form);
    EXPECT_EQ(exchange->headers.Find("X-ECHO"), "42");
    EXPECT_EQ(exchange->headers.Find("STATUS"), "HTTP/1.1 200 OK");
}

TEST_F(HttpClientTest, HasHeadersExactlyWhenAnAnswerCameAndIsReachableAsLongAsTheLastOneHadThem) {
    const std::string half = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf";
    const CannedServer cutOff(half);
    const CannedServer stalled(half, CannedServer::Then::KeepSilent);
    const std::string closedPort = CannedServer("").Url();
    const std::pair<HttpQuery, bool> cases[] = {
        {{.url = host.Url() + "/broken"}, true},         {{.url = cutOff.Url()}, false},
        {{.url = stalled.Url(), .timeout = 0.2}, false}, {{.url = closedPort}, false},
        {{.url = "file:///etc/passwd"}, false},
    };
    for (const auto& [query, wasAnswered] : cases) {
        const HttpExchange exchange = Fetch(query);
        EXPECT_NE(exchange.error, "") << query.url;
        EXPECT_EQ(!exchange.headers.empty(), wasAnswered) << query.url;
        EXPECT_EQ(client.IsReachable(), wasAnswered) << query.url;
    }
}

TEST_F(HttpClientTest, InjectsFaultsInVirtualSeconds) {
    using enum HttpFault::Kind;
    client.AddFault({.kind = Delay, .urlPart = "/late", .seconds = 2});
    client.AddFault({.kind = Stall, .urlPart = "/stuck"});
    client.AddFault({.kind = LoseAnswer, .urlPart = "/lost"});
    client.AddFault({.kind = Refuse, .urlPart = "/once", .count = 1});
    const auto send = [&](const char* path) { return client.Send({.url = host.Url() + path, .timeout = 5}); };
    auto late = send("/late"), stuck = send("/stuck"), lost = send("/lost"), refused = send("/once"), retried = send("/once");

    client.Update(1.9);
    EXPECT_EQ(Visits(), (std::vector<std::string>{"/lost", "/once"}));
    EXPECT_TRUE(lost->isDone && lost->headers.empty() && refused->isDone && refused->headers.empty());
    EXPECT_TRUE(retried->Succeeded());
    EXPECT_FALSE(late->isDone);
    client.Update(4.9);
    EXPECT_TRUE(late->Succeeded());
    EXPECT_FALSE(stuck->isDone);
    client.Update(5);
    EXPECT_TRUE(stuck->isDone && !stuck->Succeeded());
}

// Each thread of the host's pool that has served keeps memory of its own, so requests that come one at a time must not pass
// through all of them in turn. On a busy machine a thread may not be back among the idle ones before the next request comes,
// so a few more than one may serve; passing through them in turn took one for nearly every request.
TEST_F(HttpClientTest, ServesRequestsOneAtATimeFromFewThreads) {
    for (int request = 0; request < 60; ++request) EXPECT_TRUE(Fetch({.url = host.Url() + "/echo"}).Succeeded());
    EXPECT_LE(Servers(), 16U);
}

// A host's pool has room for many threads, but an idle host runs none of them: each would hold a stack of its own.
TEST_F(HttpClientTest, StartsThePoolsThreadsOnlyAsRequestsComeIn) {
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const auto before = threads();
    const HttpHost idle{"127.0.0.1", 0, [](const HttpVisit&) { return HttpAnswer{.status = 200}; }};
    EXPECT_LE(threads() - before, 4);
    EXPECT_TRUE(Fetch({.url = idle.Url() + "/echo"}).Succeeded());
    EXPECT_LE(threads() - before, 5);
}

TEST(Url, EncodesAndDecodesForms) {
    const FormFields fields = {{"a b", "x&y=é+"}, {"empty", ""}, {"a b", "2"}};
    EXPECT_EQ(EncodeForm(fields), "a+b=x%26y%3D%C3%A9%2B&empty=&a+b=2");
    EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
    EXPECT_EQ(DecodeForm("&flag&odd=%zz%4&end=%41"), (FormFields{{"flag", ""}, {"odd", "%zz%4"}, {"end", "A"}}));
}

TEST(Url, AcceptsOnlyWebAddresses) {
    for (const char* good : {"http://a", "HTTPS://a.example/x?y=1"}) EXPECT_TRUE(IsWebAddress(good)) << good;
    for (const char* bad : {"", "http://", "http:///etc", "file://a", "-http://a", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
    }
}

}  // namespace
}  // namespace Engine
