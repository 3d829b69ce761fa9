#pragma once

/// Screenshots that players post to a social network, which fetches them from here.
namespace Backend {

class Call;

/// Takes the Base64 text of a JPEG picture in "image" and answers the address where it is kept, in "url".
void KeepScreenshot(Call& call);

}  // namespace Backend
