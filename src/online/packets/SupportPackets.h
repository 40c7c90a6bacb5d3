/*
 * Carries log lines, contact requests and the list of questions and answers. Text members can be
 * null and are then written as null, while the plain strings of a log can only be empty.
 */
#pragma once

#include "online/packets/DataPacket.h"

#include <string>
#include <vector>

namespace Backend::DataStructures {

struct LogDataRequest : DataPacket {
    std::vector<std::string> dataList;

    static void Fields(auto& self, auto& field) { field("dataList", self.dataList); }
};

struct ContactRequest : DataPacket {
    Text email;
    Text issue;
    Text userID;
    Text deviceID;
    Text clientVersion;

    static void Fields(auto& self, auto& field)
    {
        field("email", self.email);
        field("issue", self.issue);
        field("userID", self.userID);
        field("deviceID", self.deviceID);
        field("clientVersion", self.clientVersion);
    }
};

struct MorvexFaqEntry : DataPacket {
    Text title;
    Text message;
    bool isHeading = false;

    static void Fields(auto& self, auto& field)
    {
        field("title", self.title);
        field("message", self.message);
        field("isHeading", self.isHeading);
    }
};

/// The document in `jsonString` has the keys "version" and "faq", so it decodes as a MorvexFaq too.
struct MorvexFaq : DataPacket {
    // A JSON document inside a JSON string, so its quotes are escaped on the way and it needs a
    // second decoding. That document has no "jsonString" key, so the decoded packet keeps the
    // default here.
    Text jsonString;
    std::vector<MorvexFaqEntry> faq;
    int version = 0;

    static void Fields(auto& self, auto& field)
    {
        field("jsonString", self.jsonString);
        field("faq", self.faq);
        field("version", self.version);
    }
};

} // namespace Backend::DataStructures
