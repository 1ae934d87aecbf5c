#pragma once
// A fault the include check must report: a subsystem reaching the registration of every engine type.
#include "engine/engine_types.h"
