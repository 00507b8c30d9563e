#pragma once
#include "model/LTPublicData.h"

// The data hub, as the tests of the screens reach it.
inline LTPublicData& hub() { return LTPublicData::sharedData(); }
