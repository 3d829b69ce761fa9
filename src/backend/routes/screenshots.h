#pragma once

namespace Engine {
class Database;
}

/// Screenshots that players post to a social network, which fetches them from here.
namespace Backend {

class Call;

void CreateScreenshotTables(Engine::Database& database);

/// Takes the Base64 text of a JPEG picture in "image" and answers the address where it is kept, in "url". The oldest
/// screenshots, the player's own first, go to keep what is kept within the server's settings.
void KeepScreenshot(Call& call);

}  // namespace Backend
