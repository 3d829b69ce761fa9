#include "backend/server/well_formed_text.h"

#include "engine/core/text.h"

namespace Backend {

bool IsUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr std::string_view kWrittenReplacement = "\xEF\xBF\xBD";
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (Engine::NextCharacter(text, offset) == kReplacement && text.substr(start, offset - start) != kWrittenReplacement)
            return false;
    }
    return true;
}

}  // namespace Backend
