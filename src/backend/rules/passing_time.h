#pragma once

namespace Backend {

class Call;

/// Brings the calling player up to the present: a new day, finished upgrades, whatever has run out. Nothing runs between
/// requests, so a handler that reads or changes any of these calls this first.
void CatchUp(Call& call);

}  // namespace Backend
