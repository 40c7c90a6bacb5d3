#pragma once

struct LoadOptions {
    int players = 100'000;
    int connections = 256;
    double seconds = 5; ///< For each scenario.
    bool json = false;
};

/// Seeds a temporary database, serves it on loopback and prints the rate and the 99th percentile of each scenario.
/// Answers the exit code, which is not 0 when any request failed or was refused.
int RunLoad(const LoadOptions& options);
