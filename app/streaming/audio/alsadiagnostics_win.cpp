// Windows plays sound without ALSA: there is nothing to quiet.
#include "streaming/audio/alsadiagnostics.h"

void quietAlsaDiagnostics() {}
