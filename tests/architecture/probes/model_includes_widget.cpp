// The model reaching for widgets: must not compile.
#include <QWidget>
