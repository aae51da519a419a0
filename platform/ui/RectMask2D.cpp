// RectMask2D's registration (the walks do the clipping).
#include "platform/ui/RectMask2D.h"

#include "platform/scene/Registry.h"

