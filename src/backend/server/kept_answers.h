#pragma once

#include "backend/server/call.h"

namespace Backend {

// A client that hears nothing tries again, and names its first try's number in "retryOf". The answers of requests that changed
// something are kept for a while, in the same transaction, so that the second try is answered without being carried out.

void CreateKeptAnswerTables(Database& database);

/// Puts the answer to an earlier try of this request into the call, with the profile's present values. False when there is none.
bool RepeatKeptAnswer(Call& call);
/// For a call that has been concluded.
void KeepAnswer(Call& call);

}  // namespace Backend
