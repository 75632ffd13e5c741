/*
 * Splits a code into short groups, then joins them for display or speech; CodeDigits strips the
 * whitespace again.
 */
#include "code_groups.h"

#include "translations.h"

namespace tarnvale {

QStringList CodeGroups(const QString& code) {
  QStringList groups;
  for (qsizetype at = 0; at < code.size(); at += 3) {
    // Four left are taken whole: 7 digits give 3+4, while 5 give 3+2.
    if (code.size() - at == 4) {
      groups << code.mid(at);
      break;
    }
    groups << code.mid(at, 3);
  }
  return groups;
}

QString GroupedCode(const QString& code) {
  return CodeGroups(code).join(QChar(0x00A0));
}

QString SpokenCode(const QString& code) {
  return ListOf(CodeGroups(code));
}

QString CodeDigits(const QString& typed) {
  QString digits;
  for (const QChar c : typed)
    if (!c.isSpace()) digits += c;
  return digits;
}

}  // namespace tarnvale
