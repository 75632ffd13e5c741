// A widget that reaches up to the model: must not compile.
#include "game_model.h"
