/*
 * Logs a name in by opening an account for it in the store and handing out a new token, which a
 * later call brings back to find the account.
 */
#include "server/identity/StandInProvider.h"

#include "online/packets/Unicode.h"
#include "server/identity/Portrait.h"

namespace server {

StandInProvider::Session StandInProvider::LogIn(std::string_view name)
{
    constexpr std::size_t ID_BYTES = 8;
    const Identity fresh{RandomHex(ID_BYTES), std::string{name}};
    Session session{accounts.OpenStandInAccount(fresh, Backend::Unicode::ToLower(name)), NewToken()};
    // The store gets the token's digest, which Verify computes again for its lookup. The id is
    // taken from the store's answer, not from the fresh identity.
    accounts.AddStandInToken(session.identity.id, Digest::Of(session.accessToken));
    return session;
}

std::optional<Identity> StandInProvider::Verify(std::string_view accessToken)
{
    return accounts.FindStandInAccount(Digest::Of(accessToken));
}

std::vector<Identity> StandInProvider::FriendsOf(const Identity& identity)
{
    constexpr int MOST_FRIENDS = 100;
    auto friends = accounts.NewestStandInAccounts(MOST_FRIENDS);
    // The caller may be among the newest accounts, and then at most 99 friends remain.
    std::erase_if(friends, [&](const Identity& other) { return other.id == identity.id; });
    return friends;
}

std::string StandInProvider::PictureOf(const Identity& identity)
{
    return DrawPortrait(identity.name);
}

} // namespace server
