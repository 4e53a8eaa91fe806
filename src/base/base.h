// Everything in the base layer that the game calls from day to day.
#pragma once

#include "base/assets/bundleReader.h"
#include "base/assets/spriteCatalogue.h"
#include "base/config/gameSettings.h"
#include "base/log/logs.h"
#include "base/save/gameProgress.h"
#include "base/server/tambAPI.h"
#include "base/text/txtMng.h"
#include "base/util/constants.h"
#include "base/util/geometry.h"
#include "base/util/helpers.h"
#include "base/util/state.h"
#include "base/util/timers.h"
