/*
 * Declares the request that gathers the caller's state into one answer.
 */
#pragma once

#include "server/rules/Call.h"

namespace server {

wire::ServerSnapshot Snapshot(Call& call);

} // namespace server
