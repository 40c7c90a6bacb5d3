#pragma once

#include "server/identity/IdentityProvider.h"

namespace server {

/// Test accounts for local play, in place of a real social network. They have no passwords, so anyone who can reach
/// the server can be any of them, and all are friends with one another.
class StandInProvider final : public IdentityProvider {
public:
    struct Session {
        Identity identity;
        std::string accessToken;
    };

    explicit StandInProvider(SocialStore& accounts) : accounts(accounts) {}

    Session LogIn(std::string_view name);

    std::optional<Identity> Verify(std::string_view accessToken) override;
    std::vector<Identity> FriendsOf(const Identity& identity) override;
    std::string PictureOf(const Identity& identity) override;

private:
    SocialStore& accounts;
};

} // namespace server
