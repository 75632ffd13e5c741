#pragma once

class QDialog;
class QWidget;

namespace tarnvale {

extern const char* const VersionText;
extern const char* const HomePageUrl;
extern const char* const LicenceName;

// The Help menu's windows. They are not modal, so the player can keep the
// rules open beside the board; asking again brings the open one forward.
QDialog* ShowHowToPlay(QWidget* parent);
QDialog* ShowAbout(QWidget* parent);

}  // namespace tarnvale
