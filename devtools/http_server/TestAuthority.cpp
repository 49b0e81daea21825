/*
 * Makes three fresh P-256 keys, two self-signed roots and a server certificate signed by the first
 * root, then writes the three certificates and the server's key as PEM files. The first root must
 * exist before the server certificate, which takes its issuer name and signature from it. The
 * private keys of both roots stay in memory and are freed on return. The path fields are set just
 * before writing, so a failed write can leave them filled in and some files in place.
 */
#include "http_server/TestAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace {

// Two days, 172800 seconds, counted from the moment of making.
constexpr long ValiditySeconds = 60L * 60 * 24 * 2;

struct KeyFree { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct CertFree { void operator()(X509* c) const { X509_free(c); } };
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

Key NewKey() { return Key(EVP_EC_gen("P-256")); }

bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The "hash" value is computed from the subject's public key, so the certificate must have its
    // key before extensions are added.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // The certificate stores its own copy of the extension, so this one is freed whether or not
    // adding it worked.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A certificate for `subjectKey` named `commonName`, signed by `issuerKey` (self-signed when issuer is null).
Cert NewCertificate(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial,
                    bool authority) {
    Cert cert(X509_new());
    if (!cert) return nullptr;
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting a minute in the past tolerates a small difference between clocks.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), ValiditySeconds);
    X509_set_pubkey(cert.get(), subjectKey);
    // This points into the certificate, so the entry added below changes it in place and nothing
    // is freed here.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    // A self-signed certificate is its own signer, so its subject name must be filled in before it
    // is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    bool ok = true;
    if (authority) {
        ok = AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        // Clients compare the host they connect to with the alternative names, so both the address
        // and localhost are listed.
        ok = AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE") &&
             AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
             AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers all the fields set above; a result of 0
    // means it failed.
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) == 0) return nullptr;
    return cert;
}

bool WriteCert(const std::string& path, X509* cert) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = PEM_write_X509(f, cert) == 1;
    // The close comes first in the test so that it also runs after a failed write, and a failed
    // flush counts as failure.
    return std::fclose(f) == 0 && ok;
}

bool WriteKey(const std::string& path, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // With no cipher and no password callback the key is written unencrypted, so the server can
    // load it without a prompt.
    const bool ok = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool TestAuthority::Make(const std::string& folder) {
    const Key rootKey = NewKey(), serverKey = NewKey(), strangerKey = NewKey();
    if (!rootKey || !serverKey || !strangerKey) return false;
    const Cert root = NewCertificate(rootKey.get(), "Tessaloom Test Root", nullptr, rootKey.get(), 1, true);
    const Cert stranger = NewCertificate(strangerKey.get(), "Unrelated Test Root", nullptr, strangerKey.get(), 1, true);
    if (!root || !stranger) return false;
    const Cert server = NewCertificate(serverKey.get(), "127.0.0.1", root.get(), rootKey.get(), 2, false);
    if (!server) return false;
    caFile = folder + "/test-root.pem";
    strangerCaFile = folder + "/unrelated-root.pem";
    certificateFile = folder + "/server.pem";
    keyFile = folder + "/server-key.pem";
    return WriteCert(caFile, root.get()) && WriteCert(strangerCaFile, stranger.get()) &&
           WriteCert(certificateFile, server.get()) && WriteKey(keyFile, serverKey.get());
}
