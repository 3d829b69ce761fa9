/*
 * Takes a request from its raw body to its answer. `Post` sorts it by route: page forms and
 * unsigned routes go straight to `Run`, the rest must first show a valid signature. `Get` serves
 * pages only. All of them end in `Run`, which takes a turn, opens a transaction, calls the handler
 * and commits, or starts over once slow work has been done outside the turn.
 */
#include "backend/server/router.h"

#include <algorithm>

#include "backend/route_table.h"
#include "backend/server/call.h"
#include "backend/server/kept_answers.h"
#include "backend/server/page.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"

namespace Backend {
namespace {

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
/// A request may need this many pieces of slow work.
constexpr int kMostSlowPasses = 4;

// `answer` may bring details of its own; status and error are set last and win over them.
Json Refused(Error error, Json answer = Json::Object()) {
    answer["status"] = 0;
    answer["error"] = static_cast<int>(error);
    return answer;
}

bool Matches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

Reply Page(int status, std::string html) {
    return {.status = status, .contentType = "text/html; charset=utf-8", .body = std::move(html)};
}

}  // namespace

// The routes are a span, not a copy, so the table must outlive the router.
Router::Router(ServerSettings settings, std::span<const Route> routes) : m_world(std::move(settings)), m_routes(routes) {}

// The first match wins, so an exact path must stand before a starred one that covers it. Pages are
// looked up apart from other routes, so one path may serve both.
const Route* Router::Find(std::string_view path, bool isPage) const {
    auto route = std::ranges::find_if(m_routes, [&](const Route& each) {
        const bool isPageRoute = each.access == Access::Page || each.access == Access::PageForm;
        return isPageRoute == isPage && Matches(each.path, path);
    });
    return route == m_routes.end() ? nullptr : &*route;
}

// A page form goes before another route of the same path, just as in `Post`, so that the limit is
// that of the route which will run.
std::size_t Router::LargestBody(std::string_view path) const {
    const Route* route = Find(path, false);
    if (const Route* page = Find(path, true); page && page->access == Access::PageForm) route = page;
    return route ? route->largestBody : kUsualBody;
}

Reply Router::Post(const std::string& path, std::string_view body, std::string_view signature, std::string from) {
    if (body.size() > LargestBody(path)) return {.body = Refused(Error::InvalidParameters).Dump()};
    if (const Route* page = Find(path, true); page && page->access == Access::PageForm) return ServePage(*page, path, body, from);
    const Route* route = Find(path, false);
    if (route && route->access == Access::Unsigned) return {.body = Run(path, body, route->handler, from).Dump()};

    // This refusal is not signed: signing over a signature of the sender's choice would forge requests for them.
    const std::string& key = Settings().signingKey;
    // The signature is taken over the key followed by the body's bytes as they came, before any
    // parsing.
    if (!SecretsEqual(signature, Sha512Hex(key + std::string(body)))) return {.body = Refused(Error::InvalidParameters).Dump()};

    const std::string answer = Run(
                                   path, body,
                                   [route](Call& call) {
                                       // An unknown path is refused only in here, so that this
                                       // refusal is signed like other answers.
                                       Require(route != nullptr);
                                       CheckRequestCredentials(call);
                                       if (route->access == Access::Player) call.Me();
                                       if (route->access == Access::Poll) call.MyId();
                                       // When a kept answer is repeated, the handler is not run a
                                       // second time.
                                       if (!RepeatKeptAnswer(call)) route->handler(call);
                                   },
                                   from)
                                   .Dump();
    // The request's signature is part of what is signed, which ties the answer to that one
    // request.
    return {.body = answer, .signature = Sha512Hex(key + std::string(signature) + answer)};
}

Reply Router::Get(const std::string& path, std::string_view query) {
    const Route* route = Find(path, true);
    if (!route) return Page(kNotFound, RenderPage("No such page", {}));
    // What spends or changes something comes only as a form's post, so that no link can do it and no address holds a token.
    if (route->access == Access::PageForm)
        return Page(kForbidden, RenderPage("This link is not valid", {"Open the page from the game."}));
    return ServePage(*route, path, query, {});
}

Reply Router::ServePage(const Route& route, const std::string& path, std::string_view fields, const std::string& from) {
    const Json answer = Run(path, fields, route.handler, from);
    // A refusal carries no page member, so refused and failed requests end here too.
    if (!answer.Contains(kPageKey))
        return Page(kForbidden, RenderPage("This link is not valid", {"Open the page from the game."}));
    return Page(200, answer[kPageKey].AsString());
}

// The action may run several times for one request, so it must change nothing that the transaction
// does not undo.
Json Router::Run(const std::string& path, std::string_view fields, const std::function<void(Call&)>& action,
                 const std::string& from) {
    const Form form(fields);
    Call::SlowResults slowResults;
    for (int pass = 0;; ++pass) {
        SlowWork slow;
        {
            // The inner block ends the turn and the transaction before the slow work below begins,
            // so that others can run meanwhile.
            FairTurns::Turn turn(m_turns, from);
            try {
                Transaction transaction(m_world.Db());
                Call call(m_world, path, form, from, &slowResults);
                action(call);
                call.Conclude();
                // Kept before the commit, so that the changes and the answer that tells of them
                // are stored together.
                if (transaction.HasChanges()) KeepAnswer(call);
                transaction.Commit();
                turn.GiveBack();
                // The changes are stored and the turn is given back by now, so a later part can
                // undo nothing.
                for (const Call::LaterPart& part : call.TakeLaterParts()) part(call.answer, m_world);
                return std::move(call.answer);
            } catch (SlowWork& work) {
                // Moved out, because the exception is gone when this block ends.
                slow = std::move(work);
            } catch (const Refusal& refusal) {
                return Refused(refusal.error, refusal.details);
            } catch (const std::exception& exception) {
                Log::Error("The server failed on {}: {}", EscapeUriData(path), exception.what());
                return Refused(Error::ServerError);
            }
        }
        // Passes 0 to 3 may each ask for one piece of work, and pass 4 must do without. Asking
        // again for a key whose result is there would go round for ever.
        if (pass == kMostSlowPasses || slowResults.contains(slow.key)) {
            Log::Error("The server failed on {}: it asks for slow work without end", EscapeUriData(path));
            return Refused(Error::ServerError);
        }
        slowResults[slow.key] = slow.work();
    }
}

}  // namespace Backend
