// The loopback server lives with the tools, since pilot scripts are served by it too.
#pragma once

#include "loopback/loopbackServer.h"
