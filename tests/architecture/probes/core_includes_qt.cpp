// The core reaching for Qt: must not compile.
#include <QObject>
