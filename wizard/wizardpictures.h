#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

struct AppContext;

// The wizard's window, the place of a picture unless it is given one.
constexpr int kWizardWindowWidth = 730;
constexpr int kWizardWindowHeight = 480;

// The picture rule: a key names a file under ImagesDir; the picture exists only when the file
// does. A null picture leaves the control as designed. A picture larger than its place (by
// default the wizard's window) is decoded at the size that fits it.
QPixmap WizardPicture(const AppContext& context, const QString& section, const QString& key,
                      QSize place = {});

// Starts reading the welcome page's picture on a worker thread, so that the wizard's first
// page has it by the time the window is built; WizardPicture then takes that reading (once).
void ReadWelcomePictureAhead(const AppContext& context);
