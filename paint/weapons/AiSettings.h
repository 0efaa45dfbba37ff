#pragma once
// How bots use a weapon (key "ai"): the record lives beside the paint bots that read it.

#include "bots/PaintAiSettings.h"
#include "paint/weapons/SettingsTypes.h"
