// Includes without naming the folder; the rest is in order.
#pragma once

#include "gioco.h"
#include "menu/../ui/label.h"
#include "ui/label.h"
