// Processor features the stream setup depends on.
#pragma once

// The processor encrypts AES in hardware (AES-NI, the Armv8 crypto
// extension): encrypting every stream then costs little.
bool hasHardwareAes();
