// The view contract must compile on its own.
#include "ingame/ViewInterfaces.h"
