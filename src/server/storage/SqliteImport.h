#pragma once

#include "server/Log.h"
#include "server/storage/Connection.h"

namespace server {

/// Copies a SQLite database of this server's version, table by table, into an empty PostgreSQL one in one
/// transaction, which commits only when every table holds as many rows on both sides. Reports each table's count.
/// Throws with a message for the operator, and leaves the target as it was, when anything is amiss.
///
/// A table of the file that this server's schema lacks, such as one that an operator added, is no part of the game's
/// data: the rest is copied, and it is reported and answered as left out.
std::vector<std::string> ImportSqlite(const std::filesystem::path& file, const StorageSettings& target,
                                      const Log& report);

} // namespace server
