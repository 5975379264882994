// The maker's anti-hooking protection, a separate library on platforms that
// ship it; the program only makes its one start-up call.
#pragma once

namespace Platform {

// Returns true when the protection is available and was enabled.
bool enableAntiHookingProtection();

} // namespace Platform
