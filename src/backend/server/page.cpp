/*
 * Builds plain HTML pages and keeps them in the call's answer under kPageKey. ShowPage sets the
 * page and replaces an earlier one; the form functions append to what is there, so they come after
 * it. Each form posts the request's own token back, and a request without that field is refused.
 */
#include "backend/server/page.h"

#include <fmt/format.h>

#include "backend/server/call.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

std::string Escaped(std::string_view text) {
    // The ampersand goes first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

/// The opening of a form that is sent with the session's token.
std::string FormStart(Call& call, std::string_view path) {
    const std::string token = EscapeUriData(call.form.Text("token"));
    return fmt::format("<form method=post action='{}'><input type=hidden name=token value=\"{}\">", path, token);
}

}  // namespace

std::string RenderPage(std::string_view title, const std::vector<std::string>& paragraphs) {
    // The body is left unclosed, so that paragraphs and later forms can simply be added at the
    // end.
    std::string html = fmt::format(
        "<!doctype html><meta charset=utf-8><title>Brakmoor: {0}</title>"
        "<body style='max-width:40em;margin:4em auto;background:#14181d;color:#e8e6e1;font:18px Play,sans-serif'><h1>{0}</h1>",
        Escaped(title));
    for (const std::string& paragraph : paragraphs) html += fmt::format("<p>{}</p>", Escaped(paragraph));
    return html;
}

void ShowPage(Call& call, std::string_view title, const std::vector<std::string>& paragraphs) {
    call.answer[kPageKey] = RenderPage(title, paragraphs);
}

void AddPageForm(Call& call, std::string_view path, const std::vector<std::string>& fields) {
    std::string html = FormStart(call, path);
    // Each name serves as both the input's name and its placeholder, and goes into the markup as
    // given, unlike titles and paragraphs, which are escaped.
    for (const std::string& field : fields) html += fmt::format("<p><input name={0} placeholder={0}></p>", field);
    call.answer[kPageKey] = call.answer[kPageKey].AsString() + html + "<button>Send</button></form>";
}

void AddPageTextForm(Call& call, std::string_view path, std::string_view field, int longest) {
    const std::string html =
        FormStart(call, path) +
        fmt::format("<p><textarea name={} maxlength={} rows=8 required style='width:100%;font:inherit'></textarea></p>", field,
                    longest);
    call.answer[kPageKey] = call.answer[kPageKey].AsString() + html + "<button>Send</button></form>";
}

}  // namespace Backend
