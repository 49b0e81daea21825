#pragma once
#include <string>

// A certificate authority made on the spot for TLS tests: a self-signed root and a server certificate it signs
// for 127.0.0.1 and localhost, written as PEM files into a folder. Nothing here is trusted by anything but the
// tests that point their client at `caFile`.
struct TestAuthority {
    std::string caFile;           // the root's certificate
    std::string certificateFile;  // the server's certificate
    std::string keyFile;          // the server's private key
    // A second, unrelated root: a client trusting only it must refuse the server.
    std::string strangerCaFile;

    // Makes the keys and certificates in `folder` (which must exist); false when OpenSSL fails.
    bool Make(const std::string& folder);
};
