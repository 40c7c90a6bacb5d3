#pragma once

#include "dev/load/HttpsClient.h"
#include "dev/load/Population.h"

#include <span>

struct Scenario {
    std::string_view name;
    HttpsClient::Request (*nextRequest)(const Population& players, std::mt19937& random);
};

std::span<const Scenario> AllScenarios();
