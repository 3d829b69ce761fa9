#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Backend {

class Call;

/// Where a page's markup waits in the answer of its call.
inline constexpr std::string_view kPageKey = "page";

/// A plain web page. Title and paragraphs are text, never markup.
std::string RenderPage(std::string_view title, const std::vector<std::string>& paragraphs);

/// Answers an `Access::Page` route.
void ShowPage(Call& call, std::string_view title, const std::vector<std::string>& paragraphs);
/// Adds text fields to the page that was shown, and a button that sends them, signed in, to `path`.
void AddPageForm(Call& call, std::string_view path, const std::vector<std::string>& fields);
/// Likewise, with one box for a text of several lines, of at most `longest` characters.
void AddPageTextForm(Call& call, std::string_view path, std::string_view field, int longest);

}  // namespace Backend
