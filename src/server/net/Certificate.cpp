/*
 * Decides which certificate and key the server uses, and makes a self-signed pair when the
 * settings name none and the one in the home will not do. The certificate there is checked against
 * its end date and the host name; if it fails, a new key is made, a certificate is signed with it,
 * and both are written as PEM. Owning pointers hold the OpenSSL objects, so a step that throws
 * still frees them.
 */
#include "server/net/Certificate.h"

#include "server/Files.h"
#include "server/Secrets.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace server {
namespace {

constexpr long DAY_SECONDS = 24 * 60 * 60;
constexpr long LIFE_SECONDS = 3650 * DAY_SECONDS;

// A unique_ptr skips its deleter for null, so the result of an OpenSSL call can be wrapped first
// and checked afterwards.
template <class Object, auto Free>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { Free(object); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;
using Buffer = Owned<BIO, BIO_free>;

void Check(bool succeeded)
{
    if (!succeeded) {
        throw std::runtime_error("cannot make a certificate; check network.host_name");
    }
}

bool IsIpAddress(const std::string& host)
{
    return Owned<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free>{a2i_IPADDRESS(host.c_str())} != nullptr;
}

void AddExtension(X509& certificate, int kind, const std::string& value)
{
    X509V3_CTX context{};
    X509V3_set_ctx(&context, &certificate, &certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension{
        X509V3_EXT_conf_nid(nullptr, &context, kind, value.c_str())};
    // X509_add_ext stores a copy, so the extension is still ours to free; -1 appends it after the
    // others.
    Check(extension && X509_add_ext(&certificate, extension.get(), -1));
}

Certificate SelfSigned(EVP_PKEY& key, const std::string& host)
{
    Certificate certificate{X509_new()};
    X509& draft = *certificate;
    const std::string title = "Tumblix Crush server " + RandomHex(4);
    X509_NAME* name = X509_get_subject_name(&draft);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()), -1, -1,
                               0);
    X509_set_issuer_name(&draft, name);
    X509_set_version(&draft, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(&draft), 1);
    // Starting a day back lets a client whose clock is somewhat slow accept a certificate made
    // just now.
    X509_gmtime_adj(X509_getm_notBefore(&draft), -DAY_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(&draft), LIFE_SECONDS);
    X509_set_pubkey(&draft, &key);
    AddExtension(draft, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(draft, NID_subject_alt_name,
                 fmt::format("DNS:localhost,IP:127.0.0.1,IP:::1,{}:{}", IsIpAddress(host) ? "IP" : "DNS", host));
    // Signing comes last because the signature covers all the fields set above; it returns the
    // signature's length, or 0 on failure.
    Check(X509_sign(&draft, &key, EVP_sha256()) > 0);
    return certificate;
}

template <class Writer>
void WritePem(const std::filesystem::path& path, const Writer& write)
{
    const Buffer buffer{BIO_new(BIO_s_mem())};
    Check(write(buffer.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &text);
    // The text belongs to the buffer and has no closing zero, so it is copied by its length while
    // the buffer lives.
    WriteFile(path, {text, text + size});
}

void Make(const CertificateFiles& files, const std::string& host)
{
    const Key key{EVP_EC_gen("P-256")};
    Check(key != nullptr);
    const Certificate certificate = SelfSigned(*key, host);
    // The key goes first: if writing it fails, the certificate that was rejected is still the one
    // in place, and the next start for the same host makes the pair again.
    WritePem(files.privateKey,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

bool IsValidFor(const CertificateFiles& files, const std::string& host)
{
    const Buffer file{BIO_new_file(files.certificate.c_str(), "r")};
    const Certificate certificate{file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr};
    if (!certificate || !exists(files.privateKey) || X509_cmp_current_time(X509_get0_notAfter(certificate.get())) < 0) {
        return false;
    }
    // Both checks return 1 for a match, 0 for none and a negative number on an error, so a plain
    // test for non-zero would accept errors.
    return IsIpAddress(host) ? X509_check_ip_asc(certificate.get(), host.c_str(), 0) == 1
                             : X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr) == 1;
}

} // namespace

CertificateFiles ProvideCertificate(const Config& config)
{
    const Config::Network& network = config.network;
    if (!network.certificate.empty()) {
        // Joining with an absolute path drops the home, so the settings may name files elsewhere.
        // This pair is returned without the check below.
        return {config.home / network.certificate, config.home / network.privateKey};
    }
    CertificateFiles own{config.home / "certificate.pem", config.home / "private-key.pem"};
    if (!IsValidFor(own, network.hostName)) {
        Make(own, network.hostName);
    }
    return own;
}

} // namespace server
