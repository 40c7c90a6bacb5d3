/*
 * Defines the records for teams, team chests, chat and gifted lives. Each struct lists its members
 * in a static Fields template, which hands the name and the member to a visitor supplied by the
 * caller. The type of self is deduced, so one listing can serve a visitor that reads a const
 * packet and one that fills a mutable one. Lists nest: a visitor given a vector has to go on to
 * the Fields of its elements.
 */
#pragma once

#include "online/packets/BackendUser.h"
#include "online/packets/ChatMessageType.h"

#include <vector>

namespace Backend::DataStructures {

/// A request to create one fills only the name, description, required level and badge.
struct Team : DataPacket {
    // The Text members start as null, not as empty, so a packet can tell a field that was never
    // filled from one that was cleared. The numbers and flags have no such state: an unset score
    // looks like a score of 0.
    Text teamID;
    Text teamName;
    int memberCount = 0;
    int iconID = 0; ///< An index into TEAM_BADGES.
    int score = 0;
    int position = 0;
    int requiredLevel = 0;
    int helps = 0;
    Text description;
    bool canJoin = false;
    bool userIsTeamLeader = false;
    int teamChestRequiredStars = 0;
    bool teamChestCompleted = false;

    // A visitor sees only what is named here, so a new member needs a line of its own. The quoted
    // names are the ones it gets: renaming a member leaves them as they are, while changing a
    // string changes the packet.
    static void Fields(auto& self, auto& field)
    {
        field("teamID", self.teamID);
        field("teamName", self.teamName);
        field("memberCount", self.memberCount);
        field("iconID", self.iconID);
        field("score", self.score);
        field("position", self.position);
        field("requiredLevel", self.requiredLevel);
        field("helps", self.helps);
        field("description", self.description);
        field("canJoin", self.canJoin);
        field("userIsTeamLeader", self.userIsTeamLeader);
        field("teamChestRequiredStars", self.teamChestRequiredStars);
        field("teamChestCompleted", self.teamChestCompleted);
    }
};

struct TeamList : DataPacket {
    std::vector<Team> teams;

    static void Fields(auto& self, auto& field) { field("teams", self.teams); }
};

struct TeamChestMembers : DataPacket {
    // Each user is a full packet, visited through its own fields.
    std::vector<BackendUser> users;
    int requiredStars = 0;
    int achievedStars = 0;
    // Carried as a value of its own; nothing here derives it from the two star counts or checks it
    // against them.
    bool teamChestCompleted = false;

    static void Fields(auto& self, auto& field)
    {
        field("users", self.users);
        field("requiredStars", self.requiredStars);
        field("achievedStars", self.achievedStars);
        field("teamChestCompleted", self.teamChestCompleted);
    }
};

/// A sent message fills only `message` and `emojiOnly`.
struct ChatMessage : DataPacket {
    Text messageID;
    Text userID;
    Text message; ///< ASCII, with the emoji as sprite tags.
    Text nickname;
    Text timeText;
    ChatMessageType messageType = ChatMessageType::MESSAGE;
    bool mine = false;
    bool emojiOnly = false;
    bool HasPendingVisualSizeChange = false; ///< For the chat list alone; it never travels.

    // HasPendingVisualSizeChange is absent from this list, which is what keeps it out of the
    // packet. A newly built message therefore starts with it false, whatever the sender had.
    static void Fields(auto& self, auto& field)
    {
        field("messageID", self.messageID);
        field("userID", self.userID);
        field("message", self.message);
        field("nickname", self.nickname);
        field("timeText", self.timeText);
        // The enum is passed as it is, so the visitor must accept ChatMessageType besides texts,
        // numbers and flags.
        field("messageType", self.messageType);
        field("mine", self.mine);
        field("emojiOnly", self.emojiOnly);
    }
};

/// Oldest first.
struct ChatMessageList : DataPacket {
    // Nothing here sorts the messages; whoever fills the list has to keep the order.
    std::vector<ChatMessage> list;

    static void Fields(auto& self, auto& field) { field("list", self.list); }
};

/// A life given by a team mate.
struct HelpReward : DataPacket {
    Text helpID;
    Text helpFrom;
    Text helpFromNickname;
    Text helpTo;
    // Held as plain text, and no format is checked here.
    Text helpRequestDate;

    static void Fields(auto& self, auto& field)
    {
        field("helpID", self.helpID);
        field("helpFrom", self.helpFrom);
        field("helpFromNickname", self.helpFromNickname);
        field("helpTo", self.helpTo);
        field("helpRequestDate", self.helpRequestDate);
    }
};

struct HelpRewardList : DataPacket {
    std::vector<HelpReward> rewards;

    static void Fields(auto& self, auto& field) { field("rewards", self.rewards); }
};

} // namespace Backend::DataStructures
