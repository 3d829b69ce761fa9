#include "backend/routes/screenshots.h"

#include <fmt/format.h>

#include "backend/server/call.h"
#include "engine/core/crypto.h"
#include "engine/storage/files.h"

namespace Backend {
namespace {

constexpr std::size_t kLargestPicture = 4 << 20;  ///< Bytes.

bool IsJpeg(const Engine::Bytes& picture) {
    return picture.size() > 3 && picture[0] == 0xFF && picture[1] == 0xD8 && picture[2] == 0xFF;
}

}  // namespace

void KeepScreenshot(Call& call) {
    const auto picture = Engine::FromBase64(call.form.Text("image"));
    Require(picture && IsJpeg(*picture) && picture->size() <= kLargestPicture);
    const Player& me = call.Me();
    const std::string name = fmt::format("{}-{}.jpg", me.id, Engine::RandomToken(8));
    if (!call.Settings().stateFolder.empty())
        Engine::WriteWholeFile(call.Settings().stateFolder / "screenshots" / name,
                               std::string_view(reinterpret_cast<const char*>(picture->data()), picture->size()));
    call.answer["url"] = "/screenshots/" + name;
}

}  // namespace Backend
