#pragma once

#include <QString>
#include <QStringList>

namespace tarnvale {

// A join code is said aloud over a phone or a voice chat: in groups of
// three digits, a last lone digit kept with the group before it.
QStringList CodeGroups(const QString& code);
// "123 456" for the eye: no-break spaces, so that a wrapped line never
// splits the code.
QString GroupedCode(const QString& code);
// "123, 456" for a screen reader: with a bare space between them, German
// and French voices read the groups as one number in thousands.
QString SpokenCode(const QString& code);
// The digits of a code as typed or pasted, with or without the spaces
// (of any width) between its groups.
QString CodeDigits(const QString& typed);

}  // namespace tarnvale
