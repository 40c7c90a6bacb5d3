#pragma once

#include <string>

struct LoadOptions {
    int players = 100'000;
    int connections = 256;
    double seconds = 5; ///< For each scenario.
    bool json = false;
    std::string engine = "sqlite";
    std::string connection; ///< For PostgreSQL: the database to fill, which must be empty.
    int nodes = 1;          ///< Server processes on that one database.
    std::string balancer;   ///< haproxy's configuration, for a run through it that kills a node.
    double killOneAt = 0;   ///< When above 0, the mixed scenario runs alone, and a node is killed this far into it.
    double restartAt = 0;   ///< When that node starts again.
};

/// Seeds a temporary database, serves it on loopback from one process or several, and prints the rate and the 99th
/// percentile of each scenario, or what a killed node costs. Answers the exit code, which is not 0 when any request
/// failed or was refused.
int RunLoad(const LoadOptions& options);
