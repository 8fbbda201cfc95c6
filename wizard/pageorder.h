#pragma once

#include <QString>
#include <QStringList>

class SetupIni;

// The notebook's order after the show: the enabled step pages moved to indexes 2, 3, ... in the
// step order, the others behind them in their designed order.
struct WizardPageOrder {
    // Page names by notebook index.
    QStringList pages;
    // Step titles by step: titles[0] belongs to index 2.
    QStringList titles;

    int stepCount() const { return static_cast<int>(titles.size()); }
};

// Assembles the order from the Enabled and Title keys of each step page's section.
WizardPageOrder AssemblePageOrder(const SetupIni& ini);
