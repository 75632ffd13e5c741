#pragma once

#include <QString>

namespace tarnvale {

// Six digits from the system's secure random source.
QString MakeJoinCode();
// 128 bits from the same source, as 32 lower-case hex digits.
QString MakeSessionToken();
// Compares without an early exit, so the time taken tells nothing of how
// much of a guess was right.
bool SameSecret(const QString& a, const QString& b);

}  // namespace tarnvale
