#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class SetupIni;

// The direction most letters of `texts` are written in: a name in Latin letters inside texts
// in Hebrew or Arabic leaves them right to left. Texts without letters read left to right.
Qt::LayoutDirection TextDirection(const QStringList& texts);

// The direction of the kit's own texts: its window titles, the utility menu's and the
// launcher's captions and hints and the wizard's page titles.
Qt::LayoutDirection KitTextDirection(const SetupIni& ini);
