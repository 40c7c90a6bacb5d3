#pragma once

#include "server/config/Config.h"

namespace server {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

/// The files that the settings name. Given none, a self-signed pair in the home, which is made when there is none
/// that is valid for the server's host name; the game trusts it by naming it as its certificate authority.
CertificateFiles ProvideCertificate(const Config& config);

} // namespace server
