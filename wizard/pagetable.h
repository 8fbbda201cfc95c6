#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PageHost;
class QWidget;
class WizardPage;

// One page of the wizard. Adding a page is a row in the table and the page's own files.
struct PageRow {
    // The page's object name, which the navigation and the other pages use.
    QString name;
    // The setup.ini section it reads; its Enabled key makes it a step, its Title labels it.
    QString section;
    // Makes the page in `notebook`; no entry action runs.
    WizardPage* (*make)(PageHost& host, const PageRow& row, QWidget* notebook) = nullptr;
    // Its place in the step list's assembly (from 1); 0: never a step.
    int step = 0;
    // Built with the window; the others once the first screen is up.
    bool firstScreen = false;
};

// The pages in their designed notebook order.
const QList<PageRow>& wizardPageTable();
const PageRow* findPageRow(const QString& name);

namespace WizardPages {

// The pages in their designed order (index 0 the video page, 1 the welcome page).
QStringList designedOrder();
// The pages that can be steps, in the order the step list is assembled.
QStringList stepOrder();

} // namespace WizardPages
