/*
 * Defines the virtual destructor; the event functions' defaults are inline.
 */
#include "host/toolbase/GTool.h"

GTool::~GTool() = default;
