#pragma once

#include "online/packets/StatusCode.h"
#include "online/packets/Text.h"

#include <optional>

namespace Backend::DataStructures {

/// The base of every request and reply.
///
/// A packet names its own JSON keys once, in `Fields`, which serves both reading and writing; the codec adds
/// "statusCode". A new packet also needs its line at the end of Json.cpp.
struct DataPacket {
    std::optional<StatusCode> statusCode; ///< Absent in requests. An absent code equals none.

    bool Succeeded() const { return statusCode == StatusCode::SUCCESS; }

    static void Fields(auto&, auto&) {}
};

} // namespace Backend::DataStructures
