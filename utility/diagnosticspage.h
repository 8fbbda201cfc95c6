#pragma once

#include "utility/diagnosticsrun.h"

#include <array>

#include <QWidget>

class DiagnosticTestList;
class QLabel;
class QPushButton;
class QToolButton;
struct UtilityPanel;

// Page 5 of the utility window, "utilDiagnosticTest": the diagnostics run with a state picture
// and a result label per line. In help-desk mode it shows an example result and explains the
// lines instead of testing.
class DiagnosticsPage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageIndex = 5;

    DiagnosticsPage(UtilityPanel& panel, QWidget* parent = nullptr);

    void enterPage();
    // Starts a run unless one is under way; a second start while one runs does nothing.
    void btnRunDiagnosticsClick();
    void btnPassedResultsClick();
    void sb1Click();
    void sb3Click();
    void sb4Click();
    void sb5Click();
    void sb6Click();

    bool isRunning() const { return m_running; }
    // The outcome of the last run.
    const DiagnosticsOutcome& lastOutcome() const { return m_outcome; }

    DiagnosticTestList* runTestList = nullptr;
    std::array<QLabel*, kDiagnosticLineCount> labTest{};
    QPushButton* btnRunDiagnostics = nullptr;
    QPushButton* btnPassedResults = nullptr;
    QToolButton* sb1 = nullptr;
    QToolButton* sb3 = nullptr;
    QToolButton* sb4 = nullptr;
    QToolButton* sb5 = nullptr;
    QToolButton* sb6 = nullptr;
    // The hover areas of help-desk mode, one over each line.
    std::array<QWidget*, kDiagnosticLineCount> hoverArea{};

private:
    void buildControls();
    void buildLines();
    QToolButton* makeExplanationButton(int line, const char* objectName,
                                       void (DiagnosticsPage::*handler)());
    void runDiagnostics();
    DiagnosticsHooks pageHooks();
    void showLine(int line, const DiagnosticLine& entry);
    void showHelpDeskControls(const DiagnosticsSettings& settings);
    void bringToFront();

    UtilityPanel& m_panel;
    DiagnosticsOutcome m_outcome;
    bool m_running = false;
};
