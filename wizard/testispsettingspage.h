#pragma once

#include "wizard/wizardpage.h"

#include <array>

class DiagnosticTestList;
class QLabel;
class QPushButton;
class QToolButton;

// "TEST_ISP_SETTINGS_PAGE": the test of the account just entered, one row per enabled check.
class TestIspSettingsPage final : public WizardPage {
    Q_OBJECT

public:
    static constexpr int kRows = 2;

    TestIspSettingsPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;
    void showTestPictures(const QList<QPixmap>& pictures);

    // The test and the explanation buttons.
    void btnTestISPClick();
    void sb5Click();
    void sb6Click();

    QLabel* labTestHeading = nullptr;
    DiagnosticTestList* runISPTestList = nullptr;
    QPushButton* btnTestISP = nullptr;
    QToolButton* sb5 = nullptr;
    QToolButton* sb6 = nullptr;
    QWidget* s5 = nullptr;
    QWidget* s6 = nullptr;
};
