// Which of the streams the session asks the host to encrypt.
#pragma once

// The stream's encryption flags (CLIENT_ENCRYPT_*): audio always (input is
// encrypted regardless), and video too when the processor encrypts AES in
// hardware and has cores to spare, since decrypting every video packet
// otherwise competes with decoding.
int streamEncryptionFlags(bool hardwareAes, int cpuCount);
