/*
 * Eases the value by one frame's time; the velocity carries over from call to call.
 */
#include "game/foundation/helpers/dump_value.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace Orv {

float DumpValue::Update(float target, float smoothTime) {
    return m_current = Engine::SmoothDamp(m_current, target, m_currentVelocity, smoothTime, Engine::Time::Delta());
}

}  // namespace Orv
