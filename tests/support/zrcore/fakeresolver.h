// A resolver that answers names from a table, so that resolution can be
// tested without a network, and helpers for loopback address literals.
#pragma once

#include "platformsockets.h"
#include "zrtesthooks.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace zrtest {

// Tries the literal as IPv4 first, then as IPv6; "::1" fails the first parse and takes the second.
// A literal that neither accepts comes back all zero, with family AF_UNSPEC. The port is stored in
// network byte order.
inline sockaddr_storage makeAddress(const char* literal, uint16_t port = 0)
{
    sockaddr_storage address{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (inet_pton(AF_INET, literal, &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
    }
    else if (inet_pton(AF_INET6, literal, &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
    }
    return address;
}

// Any family other than AF_INET, an unset one included, gets the IPv6 length.
inline socklen_t lengthOf(const sockaddr_storage& address)
{
    return address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

// Every family other than AF_INET is formatted as IPv6.
inline std::string literalOf(const sockaddr_storage& address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr, text, sizeof(text));
    }
    else {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr, text, sizeof(text));
    }
    return text;
}

// Answers names from a table and records every question; names missing from
// the table fail with EAI_NONAME.
struct FakeResolver {
    // Keyed by name and address family, so one name can answer differently for AF_INET and
    // AF_INET6. A question with AF_UNSPEC matches only an entry stored under AF_UNSPEC.
    std::map<std::pair<std::string, int>, std::vector<std::string>> answers;
    // Name to error code; checked before answers, so an entry here overrides any answer for that
    // name.
    std::map<std::string, int> failures;
    // Every call is appended here, failed ones included, as a name and family pair.
    std::vector<std::pair<std::string, int>> questions;

    // The table fakeGetAddrInfo reads; install must set it before the socket layer resolves
    // anything.
    static inline FakeResolver* active = nullptr;

    // Makes this table the socket layer's resolver; zrTestSetResolver(nullptr)
    // restores the system's.
    void install();
};

// Needs a non-null node and hints, and ignores service, so every returned port is zero. Entries
// are linked in table order through a tail pointer. An empty answer list returns 0 with a null
// result.
inline int fakeGetAddrInfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    FakeResolver::active->questions.emplace_back(node, hints->ai_family);
    *result = nullptr;
    auto failure = FakeResolver::active->failures.find(node);
    if (failure != FakeResolver::active->failures.end()) {
        return failure->second;
    }
    auto found = FakeResolver::active->answers.find({node, hints->ai_family});
    if (found == FakeResolver::active->answers.end()) {
        return EAI_NONAME;
    }
    addrinfo** tail = result;
    for (const auto& literal : found->second) {
        // The entry and its address are separate allocations, and fakeFreeAddrInfo frees both.
        auto* entry = static_cast<addrinfo*>(calloc(1, sizeof(addrinfo)));
        auto* address = static_cast<sockaddr_storage*>(calloc(1, sizeof(sockaddr_storage)));
        *address = makeAddress(literal.c_str());
        entry->ai_family = address->ss_family;
        entry->ai_socktype = SOCK_STREAM;
        entry->ai_protocol = IPPROTO_TCP;
        entry->ai_addr = reinterpret_cast<sockaddr*>(address);
        entry->ai_addrlen = lengthOf(*address);
        *tail = entry;
        tail = &entry->ai_next;
    }
    return 0;
}

// Frees each node's address and then the node itself, reading ai_next first; a null list does
// nothing.
inline void fakeFreeAddrInfo(addrinfo* list)
{
    while (list != nullptr) {
        addrinfo* next = list->ai_next;
        free(list->ai_addr);
        free(list);
        list = next;
    }
}

inline void FakeResolver::install()
{
    // The table is static, so the pointer handed over stays valid after install returns. A later
    // install only repoints active.
    static const ZR_RESOLVER table = {fakeGetAddrInfo, fakeFreeAddrInfo};
    active = this;
    zrTestSetResolver(&table);
}

} // namespace zrtest
