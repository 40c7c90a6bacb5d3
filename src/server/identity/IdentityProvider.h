#pragma once

#include "server/storage/SocialStore.h"

namespace server {

/// The service that vouches for social accounts. Nothing that the game says about such an account is believed.
class IdentityProvider {
public:
    virtual ~IdentityProvider() = default;

    /// Whose token this is, if anybody's.
    virtual std::optional<Identity> Verify(std::string_view accessToken) = 0;
    virtual std::vector<Identity> FriendsOf(const Identity& identity) = 0;
    /// A PNG file.
    virtual std::string PictureOf(const Identity& identity) = 0;
};

} // namespace server
