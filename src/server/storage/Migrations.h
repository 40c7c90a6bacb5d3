#pragma once

namespace server {

class Connection;

/// Brings the database up to this server's schema. Throws at one that a newer server has written.
void Migrate(Connection& connection);

} // namespace server
