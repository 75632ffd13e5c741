// The network layer reaching for a controller: must not compile.
#include "players.h"
