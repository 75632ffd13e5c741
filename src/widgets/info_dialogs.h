#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QUrl>

class QDialog;
class QWidget;

namespace tarnvale {

extern const char* const VersionText;
extern const char* const HomePageUrl;
// The folder of the licences of what the Windows program ships with.
QUrl LicencesFolderUrl();
extern const char* const LicenceName;

// The Help menu's windows. They are not modal, so the player can keep the
// rules open beside the board; asking again brings the open one forward.
// How to play opens beside its parent window, covering the board (in
// global coordinates) as little as the screen allows.
QDialog* ShowHowToPlay(QWidget* parent, const QRect& board);

// Where a window of this size goes beside another: to its right when the
// screen has room, else to its left, else where it covers the board least.
QPoint PlaceBeside(const QRect& window, const QRect& board, const QSize& size, const QRect& screen);
QDialog* ShowAbout(QWidget* parent);

}  // namespace tarnvale
