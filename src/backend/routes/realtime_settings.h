#pragma once

namespace Backend {

class Call;

/// Tells a client where the room service is. Clients also time it as their ping.
void DescribeRoomService(Call& call);

}  // namespace Backend
