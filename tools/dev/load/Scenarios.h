#pragma once

#include "dev/load/HttpsClient.h"
#include "dev/load/Population.h"

#include <span>

struct Scenario {
    std::string_view name;
    /// Each client, numbered from 0 across all threads, sends one request at a time.
    HttpsClient::Request (*nextRequest)(const Population& players, std::mt19937& random, std::size_t client);
};

std::span<const Scenario> AllScenarios();
