/*
 * Offers request packets for calls that send just a string, a number, both or a user id. The
 * generic keys say nothing of the meaning, which depends on the endpoint.
 */
#pragma once

#include "online/packets/DataPacket.h"

namespace Backend::DataStructures {

struct StringRequest : DataPacket {
    Text requestString;

    static void Fields(auto& self, auto& field) { field("requestString", self.requestString); }
};

struct IntRequest : DataPacket {
    int requestInt = 0;

    static void Fields(auto& self, auto& field) { field("requestInt", self.requestInt); }
};

struct StringIntRequest : DataPacket {
    Text requestString;
    int requestInt = 0;

    static void Fields(auto& self, auto& field)
    {
        field("requestString", self.requestString);
        field("requestInt", self.requestInt);
    }
};

// Uses the key "userID", so a string request cannot take its place.
struct UserIDRequest : DataPacket {
    Text userID;

    static void Fields(auto& self, auto& field) { field("userID", self.userID); }
};

} // namespace Backend::DataStructures
