#pragma once
// A fault the include check must report: drawing reaching the UI above it.
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
