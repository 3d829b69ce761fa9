/*
 * Stores JPEG pictures that players send and limits the space they take. Each has a row in the
 * table "screenshots" with its owner, file name and size, and a file under the state folder if one
 * is set. After each new picture KeepWithin drops the oldest, first by the player's limit and then
 * by the server's.
 */
#include "backend/routes/screenshots.h"

#include <filesystem>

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

/// Removes the screenshots, newest last, that do not fit in `bytes` behind those after them; of one player, or of all for 0.
void KeepWithin(Call& call, int player, std::int64_t bytes) {
    // The sum runs from the newest id back. With three pictures of 40 bytes and a limit of 100,
    // the sums are 40, 80 and 120, so only the oldest is dropped.
    constexpr Sql kBeyond = R"(
        SELECT id, name FROM (
            SELECT id, name, SUM(size) OVER (ORDER BY id DESC) AS kept FROM screenshots WHERE ?1 = 0 OR player = ?1)
        WHERE kept > ?2)";
    const std::filesystem::path& folder = call.Settings().stateFolder;
    for (const SqlRow& row : call.Db().Rows(kBeyond, {player, bytes})) {
        call.Db().Run("DELETE FROM screenshots WHERE id = ?", {row.Int(0)});
        std::error_code error;
        // The error code keeps a failed removal from throwing, so the remaining rows are still
        // handled.
        if (!folder.empty()) std::filesystem::remove(folder / "screenshots" / row.Text(1), error);
    }
}

}  // namespace

void CreateScreenshotTables(Database& database) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS screenshots (id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER, name TEXT, size INTEGER)");
}

void KeepScreenshot(Call& call) {
    const auto picture = Engine::FromBase64(call.form.Text("image"));
    const auto size = static_cast<std::int64_t>(picture ? picture->size() : 0);
    // A picture larger than either limit is refused, as KeepWithin would otherwise delete it right
    // after it was stored.
    Require(picture && IsJpeg(*picture) && picture->size() <= kLargestPicture &&
            size <= std::min(call.Settings().screenshotBytesPerPlayer, call.Settings().screenshotBytes));
    const Player& me = call.Me();
    const std::string name = fmt::format("{}-{}.jpg", me.id, Engine::RandomToken(8));
    if (!call.Settings().stateFolder.empty())
        Engine::WriteWholeFile(call.Settings().stateFolder / "screenshots" / name,
                               std::string_view(reinterpret_cast<const char*>(picture->data()), picture->size()));
    call.Db().Run("INSERT INTO screenshots (player, name, size) VALUES (?, ?, ?)", {me.id, name, size});
    // The player's own pictures go first, so others lose theirs only if the total is still too
    // large.
    KeepWithin(call, me.id, call.Settings().screenshotBytesPerPlayer);
    KeepWithin(call, 0, call.Settings().screenshotBytes);
    call.answer["url"] = "/screenshots/" + name;
}

}  // namespace Backend
