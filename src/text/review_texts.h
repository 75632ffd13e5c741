#pragma once

#include <QString>
#include <cstddef>

#include "game_review.h"

namespace tarnvale {

// The review's texts in the player's language; in English they read as the
// core's own (TGameReview::Text, TalliesText, ...).
QString ReviewSideName(TSide side);
QString VerdictName(TVerdict verdict);
QString ReviewColumnTitle(int column);
QString ReviewCell(const TGameReview& review, std::size_t i, TReviewColumn column);
QString ReviewTallies(const TGameReview& review);
QString ReviewFirstMistake(const TGameReview& review);
QString ReviewPosition(const TGameReview& review, std::size_t position);
QString ReviewPlainText(const TGameReview& review);

}  // namespace tarnvale
