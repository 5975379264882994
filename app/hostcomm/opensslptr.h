#pragma once

// Owning handles for the OpenSSL objects the identity store and PIN pairing
// use, so every early return and exception frees them.

#include <QByteArray>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <new>

template <typename T, void (*Free)(T*)>
struct OpenSslFree
{
    void operator()(T* p) const { Free(p); }
};

using BioPtr = std::unique_ptr<BIO, OpenSslFree<BIO, BIO_free_all>>;
using EvpKeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, OpenSslFree<X509, X509_free>>;
using X509NamePtr = std::unique_ptr<X509_NAME, OpenSslFree<X509_NAME, X509_NAME_free>>;
using MdContextPtr = std::unique_ptr<EVP_MD_CTX, OpenSslFree<EVP_MD_CTX, EVP_MD_CTX_free>>;
using CipherContextPtr =
    std::unique_ptr<EVP_CIPHER_CTX, OpenSslFree<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;

// OpenSSL reports a failed allocation as a null object; turn it into the
// exception the rest of the code already handles.
template <typename T>
T* checkAlloc(T* p)
{
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

// A read-only memory BIO over data, which must outlive the returned handle.
inline BioPtr memoryBio(const QByteArray& data)
{
    return BioPtr(checkAlloc(BIO_new_mem_buf(data.constData(), static_cast<int>(data.size()))));
}
