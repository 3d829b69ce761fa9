#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_params.h"

namespace Orv {

/// Reads the values of a window's set-up or of a UI event as a record of named fields, as `Unpack` reads a message's bag:
/// the k-th field of a type stands for the k-th value of that type.
template <class Record>
Record UnpackParams(const KelParams& params) {
    return Unpack<Record>(Parameters(params.GetParam()));
}

/// The values of such a record, its fields in order, for a set-up or a UI event.
template <class Record>
KelParams PackParams(const Record& record) {
    return KelParams(Pack(record).Values());
}

}  // namespace Orv
