#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class VoiceLocale;

/// The crew's voice, which speaks the lines that `VoiceRequest` asks for.
class IVoiceManager : public virtual Object {
public:
    virtual const std::vector<VoiceLocale>& Locales() const = 0;
    virtual SceneObject& GameObject() const = 0;
};

}  // namespace Orv
