#pragma once

#include <cstddef>

namespace server {

class Connection;

/// The version of this server's schema, which is the same on both engines.
std::size_t LatestSchemaVersion();

/// Brings the database up to this server's schema, or to an older version. Throws at one that a newer server has
/// written.
void Migrate(Connection& connection, std::size_t version = LatestSchemaVersion());

} // namespace server
