#pragma once

#include "online/packets/SocialPackets.h"
#include "online/packets/TeamPackets.h"

namespace Wire = Backend::DataStructures;
