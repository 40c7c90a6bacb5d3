#pragma once

// Every packet. A header that needs only a few includes their own files.

#include "online/packets/AccountPackets.h"
#include "online/packets/BackendUser.h"
#include "online/packets/CompetitionPackets.h"
#include "online/packets/GenericRequests.h"
#include "online/packets/LevelPackets.h"
#include "online/packets/ServerSnapshot.h"
#include "online/packets/SocialPackets.h"
#include "online/packets/SupportPackets.h"
#include "online/packets/TeamPackets.h"
