// The loopback game server lives with the tools, since pilot scripts talk to it too.
#pragma once

#include "loopback/loopbackServer.h"
