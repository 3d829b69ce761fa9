#pragma once

namespace Engine {
class Database;
}

/// The hangar's chat. Everybody reads "country", since this server does not know where its players are. A line in "friends" is
/// for the author's friends, and one in "private" for the friend whose name it begins with.
namespace Backend {

class Call;

void CreateChatTables(Engine::Database& database);

void ReadChat(Call& call);
/// A banned player's line is dropped, and the answer says until when the ban lasts.
void WriteChat(Call& call);
/// Those who may admit new members also get the open applications.
void ReadClanChat(Call& call);
void WriteClanChat(Call& call);
void CountClanNews(Call& call);

/// A moderator's word bans at once; anybody else's is kept as a complaint.
void BanFromChat(Call& call);
void BuySmileKit(Call& call);

}  // namespace Backend
