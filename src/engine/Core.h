#pragma once

// What nearly every behaviour needs.

#include "engine/base/Event.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
