#pragma once

#include <QRegularExpression>
#include <QString>

namespace tarnvale {

// Where a Chinese text has an English stop or comma glued to it, or nothing:
// a translation that English code appended its punctuation to.
inline QString GluedEnglishStop(const QString& text) {
  static const QRegularExpression glued(
      QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}][.,]"));
  const QRegularExpressionMatch match = glued.match(text);
  return match.hasMatch() ? text.mid(std::max<qsizetype>(match.capturedStart() - 8, 0), 12)
                          : QString();
}

}  // namespace tarnvale
