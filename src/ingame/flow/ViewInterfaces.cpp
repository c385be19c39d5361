// The view contract must compile on its own.
#include "ingame/flow/ViewInterfaces.h"
