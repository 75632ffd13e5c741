// A controller reaching up to the window: must not compile.
#include "form1.h"
