#pragma once

/// Friends, the black list, and what a player in the hangar asks for again and again.
namespace Backend {

class Call;

/// Best weekly score first.
void ListFriends(Call& call);
void AddFriend(Call& call);
void RemoveFriend(Call& call);
/// The other player's chat lines are no longer delivered.
void BlockPlayer(Call& call);

/// Notes that the player is here. What others have done to the clan goes out as changes of the profile.
void BringNews(Call& call);
/// Takes a notification that has been answered off the profile.
void AnswerNotification(Call& call);
/// Pays the social reward once, to a player who has joined a group.
void RecordSocialActivity(Call& call);

}  // namespace Backend
