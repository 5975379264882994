/* The transport address record: one socket address of any family. */
#include <string.h>
#ifndef _WIN32
#include <arpa/inet.h>
#endif

#include "socket.h"

/* Parses IPv4 first, so a dotted-quad literal becomes an AF_INET record and never an IPv4-mapped
   IPv6 one. */
int enet_address_set(ENetAddress* address, const char* numericHost, uint16_t port)
{
    memset(address, 0, sizeof(*address));
    struct sockaddr_in* v4 = (struct sockaddr_in*)&address->address;
    struct sockaddr_in6* v6 = (struct sockaddr_in6*)&address->address;
    if (inet_pton(AF_INET, numericHost, &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        address->addressLength = sizeof(struct sockaddr_in);
        return 0;
    }
    /* Clears whatever the failed IPv4 parse may have left in the shared union before IPv6 is
       tried. */
    memset(address, 0, sizeof(*address));
    if (inet_pton(AF_INET6, numericHost, &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        address->addressLength = sizeof(struct sockaddr_in6);
        return 0;
    }
    /* On failure the record is all zero, so its family matches neither branch of the functions
       below. */
    memset(address, 0, sizeof(*address));
    return -1;
}

int enet_address_equal(const ENetAddress* a, const ENetAddress* b)
{
    /* A family mismatch means unequal, so an IPv4 address and its IPv4-mapped IPv6 form never
       compare equal. */
    int family = a->address.ss_family;
    if (family != b->address.ss_family)
        return 0;
    if (family == AF_INET) {
        const struct sockaddr_in* x = (const struct sockaddr_in*)&a->address;
        const struct sockaddr_in* y = (const struct sockaddr_in*)&b->address;
        return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr;
    }
    if (family == AF_INET6) {
        const struct sockaddr_in6* x = (const struct sockaddr_in6*)&a->address;
        const struct sockaddr_in6* y = (const struct sockaddr_in6*)&b->address;
        /* Only port and address bytes are compared; the IPv6 scope id and flow label are ignored. */
        return x->sin6_port == y->sin6_port && memcmp(&x->sin6_addr, &y->sin6_addr, sizeof(x->sin6_addr)) == 0;
    }
    return 0;
}

uint16_t enet_address_get_port(const ENetAddress* address)
{
    if (address->address.ss_family == AF_INET)
        return ntohs(((const struct sockaddr_in*)&address->address)->sin_port);
    if (address->address.ss_family == AF_INET6)
        return ntohs(((const struct sockaddr_in6*)&address->address)->sin6_port);
    /* Any other family, a zeroed record included, reports port 0. */
    return 0;
}

int enet_address_is_v4_mapped(const ENetAddress* address)
{
    if (address->address.ss_family != AF_INET6)
        return 0;
    const uint8_t* bytes = ((const struct sockaddr_in6*)&address->address)->sin6_addr.s6_addr;
    /* Ten zero bytes then two 0xFF: the IPv4-mapped prefix, with the IPv4 address in the last four
       bytes. */
    static const uint8_t prefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    return memcmp(bytes, prefix, sizeof(prefix)) == 0;
}

int enet_address_travels_over_ipv4(const ENetAddress* address)
{
    /* True both for a plain IPv4 record and for an IPv4 host reached over the dual-stack socket. */
    return address->address.ss_family == AF_INET || enet_address_is_v4_mapped(address);
}
