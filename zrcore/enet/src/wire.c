/*
 * Converts transport commands between the ENetProtocol structure and their fixed-size wire form.
 * Every command begins with a 4-byte header (command byte, channel and 16-bit reliable sequence
 * number), followed by fields that depend on its type. The 32-bit fields are written most
 * significant byte first. Encode and decode use the same offsets and the table's sizes, so a field
 * changed in one must change in the other and in the table.
 */
#include <string.h>

#include "wire.h"

/* Indexed by the command number with its flag bits masked off. Each entry is the 4-byte header
   plus the command's own fields. For example, connect is 4 + 4 (peer ID and two session IDs) +
   nine 32-bit fields (36) + connectID (4) + data (4) = 48, and verify connect stops before data at
   44. */
static const size_t commandSizes[ENET_PROTOCOL_COMMAND_COUNT] = {
    0,  /* none */
    8,  /* acknowledge */
    48, /* connect */
    44, /* verify connect */
    8,  /* disconnect */
    4,  /* ping */
    6,  /* send reliable */
    8,  /* send unreliable */
    24, /* send fragment */
    8,  /* send unsequenced */
    12, /* bandwidth limit */
    16, /* throttle configure */
    24  /* send unreliable fragment */
};

/* Masks off the flag bits, then returns 0 for the none command and for any number past the table;
   encode takes 0 as the sign to write nothing. */
size_t enet_protocol_command_size(uint8_t commandNumber)
{
    commandNumber &= ENET_PROTOCOL_COMMAND_MASK;
    return commandNumber < ENET_PROTOCOL_COMMAND_COUNT ? commandSizes[commandNumber] : 0;
}

static uint32_t read32(const uint8_t* p)
{
    /* Example: the bytes 00 00 01 02 read as 258. */
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

static void write32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}

/* Writes the command into `out`, which must hold at least the returned size. A command whose size
   is 0 returns 0 with nothing written. */
size_t enet_wire_encode_command(const ENetProtocol* c, uint8_t* out)
{
    size_t size = enet_protocol_command_size(c->command);
    if (size == 0)
        return 0;
    /* The whole command byte is written, flag bits included; only the switch below uses the masked
       number. */
    out[0] = c->command;
    out[1] = c->channelID;
    enet_wire_write16(out + 2, c->reliableSequenceNumber);
    switch (c->command & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE:
        enet_wire_write16(out + 4, c->acknowledge.receivedReliableSequenceNumber);
        enet_wire_write16(out + 6, c->acknowledge.receivedSentTime);
        break;
    case ENET_PROTOCOL_COMMAND_CONNECT:
    case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT:
        enet_wire_write16(out + 4, c->connect.outgoingPeerID);
        out[6] = c->connect.incomingSessionID;
        out[7] = c->connect.outgoingSessionID;
        write32(out + 8, c->connect.mtu);
        write32(out + 12, c->connect.windowSize);
        write32(out + 16, c->connect.channelCount);
        write32(out + 20, c->connect.incomingBandwidth);
        write32(out + 24, c->connect.outgoingBandwidth);
        write32(out + 28, c->connect.packetThrottleInterval);
        write32(out + 32, c->connect.packetThrottleAcceleration);
        write32(out + 36, c->connect.packetThrottleDeceleration);
        /* connectID is copied byte for byte rather than converted, so its in-memory bytes appear
           on the wire unchanged, and decode restores the same bytes. */
        memcpy(out + 40, &c->connect.connectID, 4); /* opaque, as stored */
        /* Only connect carries the trailing data field; verify connect ends at byte 44, matching
           its table size. */
        if ((c->command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT)
            write32(out + 44, c->connect.data);
        break;
    case ENET_PROTOCOL_COMMAND_DISCONNECT: write32(out + 4, c->disconnect.data); break;
    /* Ping is only the header, 4 bytes. */
    case ENET_PROTOCOL_COMMAND_PING: break;
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: enet_wire_write16(out + 4, c->sendReliable.dataLength); break;
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        enet_wire_write16(out + 4, c->sendUnreliable.unreliableSequenceNumber);
        enet_wire_write16(out + 6, c->sendUnreliable.dataLength);
        break;
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        enet_wire_write16(out + 4, c->sendUnsequenced.unsequencedGroup);
        enet_wire_write16(out + 6, c->sendUnsequenced.dataLength);
        break;
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        enet_wire_write16(out + 4, c->sendFragment.startSequenceNumber);
        enet_wire_write16(out + 6, c->sendFragment.dataLength);
        write32(out + 8, c->sendFragment.fragmentCount);
        write32(out + 12, c->sendFragment.fragmentNumber);
        write32(out + 16, c->sendFragment.totalLength);
        write32(out + 20, c->sendFragment.fragmentOffset);
        break;
    case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT:
        write32(out + 4, c->bandwidthLimit.incomingBandwidth);
        write32(out + 8, c->bandwidthLimit.outgoingBandwidth);
        break;
    case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE:
        write32(out + 4, c->throttleConfigure.packetThrottleInterval);
        write32(out + 8, c->throttleConfigure.packetThrottleAcceleration);
        write32(out + 12, c->throttleConfigure.packetThrottleDeceleration);
        break;
    default: return 0;
    }
    return size;
}

/* Reads without a length check, so `in` must hold at least enet_protocol_command_size(in[0])
   bytes. The structure is zeroed first, so fields a command lacks, and every field of an unknown
   command, read as 0. */
void enet_wire_decode_command(const uint8_t* in, ENetProtocol* c)
{
    memset(c, 0, sizeof(*c));
    /* The flag bits stay in command as they arrived; the switch below uses only the masked number. */
    c->command = in[0];
    c->channelID = in[1];
    c->reliableSequenceNumber = enet_wire_read16(in + 2);
    switch (c->command & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE:
        c->acknowledge.receivedReliableSequenceNumber = enet_wire_read16(in + 4);
        c->acknowledge.receivedSentTime = enet_wire_read16(in + 6);
        break;
    case ENET_PROTOCOL_COMMAND_CONNECT:
    case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT:
        c->connect.outgoingPeerID = enet_wire_read16(in + 4);
        c->connect.incomingSessionID = in[6];
        c->connect.outgoingSessionID = in[7];
        c->connect.mtu = read32(in + 8);
        c->connect.windowSize = read32(in + 12);
        c->connect.channelCount = read32(in + 16);
        c->connect.incomingBandwidth = read32(in + 20);
        c->connect.outgoingBandwidth = read32(in + 24);
        c->connect.packetThrottleInterval = read32(in + 28);
        c->connect.packetThrottleAcceleration = read32(in + 32);
        c->connect.packetThrottleDeceleration = read32(in + 36);
        /* Copied raw, mirroring encode, so the bytes match what the sender stored. */
        memcpy(&c->connect.connectID, in + 40, 4);
        if ((c->command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT)
            c->connect.data = read32(in + 44);
        break;
    case ENET_PROTOCOL_COMMAND_DISCONNECT: c->disconnect.data = read32(in + 4); break;
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: c->sendReliable.dataLength = enet_wire_read16(in + 4); break;
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        c->sendUnreliable.unreliableSequenceNumber = enet_wire_read16(in + 4);
        c->sendUnreliable.dataLength = enet_wire_read16(in + 6);
        break;
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        c->sendUnsequenced.unsequencedGroup = enet_wire_read16(in + 4);
        c->sendUnsequenced.dataLength = enet_wire_read16(in + 6);
        break;
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        c->sendFragment.startSequenceNumber = enet_wire_read16(in + 4);
        c->sendFragment.dataLength = enet_wire_read16(in + 6);
        c->sendFragment.fragmentCount = read32(in + 8);
        c->sendFragment.fragmentNumber = read32(in + 12);
        c->sendFragment.totalLength = read32(in + 16);
        c->sendFragment.fragmentOffset = read32(in + 20);
        break;
    case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT:
        c->bandwidthLimit.incomingBandwidth = read32(in + 4);
        c->bandwidthLimit.outgoingBandwidth = read32(in + 8);
        break;
    case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE:
        c->throttleConfigure.packetThrottleInterval = read32(in + 4);
        c->throttleConfigure.packetThrottleAcceleration = read32(in + 8);
        c->throttleConfigure.packetThrottleDeceleration = read32(in + 12);
        break;
    default: break;
    }
}
