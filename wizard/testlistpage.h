#pragma once

#include <array>

#include <QList>
#include <QPixmap>
#include <QStringList>

class DiagnosticTestList;
class QToolButton;
class QWidget;
class PageHost;

// The test list the diagnostics and ISP test pages share: bold rows 30 pixels apart, each with
// its 32 x 32 status picture 100 pixels from the left and its text at 150 pixels, and in
// help-desk mode an explanation button and a hover area beside each row.
namespace WizardTestList {

constexpr int kRowHeight = 30;
constexpr int kPictureLeft = 100;
constexpr int kTextLeft = 150;

DiagnosticTestList* create(QWidget* page, const char* objectName, int top, int rows);

// The explanation button of `row` (from 0), named `objectName`, and its hover area.
QToolButton* explanationButton(PageHost& host, DiagnosticTestList* list, int row,
                               const char* objectName);
QWidget* hoverArea(PageHost& host, DiagnosticTestList* list, int row, const char* objectName,
                   int helpTopic);

} // namespace WizardTestList
