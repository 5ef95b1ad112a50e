/*
 * Makes a self-signed certificate for localhost with OpenSSL and writes it and its private key as
 * PEM files into the given folder. Freer lets unique_ptr release OpenSSL's objects and the file
 * streams, also when Require turns a failed step into an exception.
 */
#include "platform/backend/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// The function that frees is a template argument, so the deleter holds no state.
template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

void Require(bool holds, const char* what) {
    if (!holds)
        throw std::runtime_error(what);
}

void Extend(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION_free>> extension(
        X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    // X509_add_ext stores a copy, so `extension` still frees its own object. The -1 appends at the
    // end.
    Require(extension && X509_add_ext(certificate, extension.get(), -1), "certificate extension");
}

void Write(const std::filesystem::path& file, const auto& writeTo) {
    std::unique_ptr<FILE, Freer<std::fclose>> stream(std::fopen(file.c_str(), "w"));
    Require(stream && writeTo(stream.get()), "writing a PEM file");
}

} // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder)
    : certificate(folder / "certificate.pem"), privateKey(folder / "key.pem") {
    std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    std::unique_ptr<X509, Freer<X509_free>> made(X509_new());
    // Versions count from 0, so 2 means version 3, which extensions need.
    X509_set_version(made.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(made.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(made.get()), 24 * 60 * 60);
    X509_set_pubkey(made.get(), key.get());
    X509_NAME* name = X509_get_subject_name(made.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Copies the name, so the common name must already be in it.
    X509_set_issuer_name(made.get(), name);
    // Lets the certificate act as the authority that vouches for itself.
    Extend(made.get(), NID_basic_constraints, "critical,CA:TRUE");
    Extend(made.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Comes after all the fields are set, since the signature covers them. The result is the
    // signature's size, or 0 on failure.
    Require(X509_sign(made.get(), key.get(), EVP_sha256()) > 0, "signing");
    Write(certificate, [&](FILE* stream) { return PEM_write_X509(stream, made.get()); });
    Write(privateKey,
          [&](FILE* stream) { return PEM_write_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}
