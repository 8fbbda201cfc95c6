#pragma once

#include "wizard/wizardpage.h"

#include <array>

class DiagnosticTestList;
class QPushButton;
class QToolButton;

// "DIAGNOSTICS_TEST_PAGE": the router diagnosis with one row per enabled test.
class DiagnosticsTestPage final : public WizardPage {
    Q_OBJECT

public:
    static constexpr int kRows = 4;

    DiagnosticsTestPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;
    void showTestPictures(const QList<QPixmap>& pictures);

    // The diagnosis and the explanation buttons.
    void btnDiagnoseClick();
    void sb1Click();
    void sb2Click();
    void sb3Click();
    void sb4Click();

    QLabel* labDiagnoseHeading = nullptr;
    DiagnosticTestList* runTestList = nullptr;
    QPushButton* btnDiagnose = nullptr;
    std::array<QToolButton*, kRows> sb{};
    std::array<QWidget*, kRows> s{};
};
