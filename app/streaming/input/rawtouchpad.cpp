// Precision-touchpad Raw Input exists only on Windows; elsewhere no context
// is ever made.
#include "streaming/input/input.h"

void StreamInputHandler::attachRawTouchpadInput() {}

void StreamInputHandler::RawInputContextDeleter::operator()(TouchpadRawInputContext*) const {}
