// The ALSA library prints its own lines on standard error for every device
// it fails to open; a retry that found nothing new must not repeat them.
#pragma once

// Quiets those lines for the ALSA library loaded now (SDL's ALSA backend
// loads it while the audio subsystem runs); a later load starts loud again.
// Nothing where ALSA is not used.
void quietAlsaDiagnostics();
