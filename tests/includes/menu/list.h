// Reaches across its row.
#pragma once

#include "play/gioco.h"
