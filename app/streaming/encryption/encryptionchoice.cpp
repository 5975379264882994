/*
 * Asks for every stream to be encrypted only with hardware AES and at least three cores.
 */
#include "streaming/encryption/encryptionchoice.h"

#include "zrcore.h"

int streamEncryptionFlags(bool hardwareAes, int cpuCount)
{
    return hardwareAes && cpuCount > 2 ? CLIENT_ENCRYPT_ALL : CLIENT_ENCRYPT_AUDIO;
}
