#pragma once

#include "server/rules/Call.h"

namespace server {

/// The key that the claim's request names itself by, or, from a game that sends none, one of its own, so that such a
/// claim still works and its repeat is another claim.
std::string ClaimKeyOf(const Call& call);

} // namespace server
