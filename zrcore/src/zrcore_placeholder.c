/* Keeps the library non-empty until the first module lands. */
#include "zrcore.h"
int ZrCorePlaceholder_(void);
int ZrCorePlaceholder_(void) { return 0; }
