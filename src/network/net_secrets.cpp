/*
 * Draws fixed-width codes and tokens from the system's random source and compares two such strings
 * byte by byte.
 */
#include "net_secrets.h"

#include <QRandomGenerator>

namespace tarnvale {

QString MakeJoinCode() {
  // The bound itself is never drawn; 42 becomes 000042.
  return QString::number(QRandomGenerator::system()->bounded(1000000)).rightJustified(6, '0');
}

QString MakeSessionToken() {
  QString token;
  // Each 32-bit draw is padded to 8 digits, so four give 32.
  for (int i = 0; i < 4; ++i)
    token += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
  return token;
}

bool SameSecret(const QString& a, const QString& b) {
  const QByteArray x = a.toUtf8();
  const QByteArray y = b.toUtf8();
  // The length is no secret: codes and tokens have one length each.
  if (x.size() != y.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < x.size(); ++i)
    diff |= static_cast<unsigned char>(x[i]) ^ static_cast<unsigned char>(y[i]);
  return diff == 0;
}

}  // namespace tarnvale
