#pragma once

struct LoadOptions;

/// The mixed scenario through the balancer in front of the nodes, one of which is killed as `kill -9` does and
/// started again later. Prints, for the kill and the return, how many requests failed in each tenth of a second,
/// how many of them were in flight at that moment, how many on connections made once it had taken effect and how many
/// failed from a second after that, and how many requests were sent again because their connection failed before any
/// of them left. Answers the exit code, which is not 0 when any request failed before the kill, on
/// such a connection or from a second after either.
int RunFailover(const LoadOptions& options);
