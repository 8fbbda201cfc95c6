#pragma once

#include <QDialog>
#include <QStringList>

struct AppContext;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;

// The PC qualification report: the page in a browser view, Print and OK in a bottom bar.
// Opened maximised, without a close box.
class TfrmPCQualification final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPCQualification(AppContext& context, QWidget* parent = nullptr);

    // Saves `lines` as temp.html in the private TempDir and shows that file; the page is
    // shown from memory when it cannot be saved. True when the file was saved.
    bool loadReport(const QStringList& lines);
    // What a screen reader says of the page besides its text: its verdicts in words, as the
    // page shows them as pictures only.
    void setVerdictText(const QString& text);
    // A sentence beside the buttons about how the network adapter was read; none when empty.
    void setNetworkNote(const QString& text);
    // Shows the report modally and deletes its file after the window closes.
    void showReport();

    // Prints the page shown on `device` (a printer, a PDF file), without a dialog.
    void printReport(QPagedPaintDevice& device);

    void btnOkClick();
    // The default printer at once; with no printer installed, a plain message says so.
    void btnPrintClick();

    QStringList memoHTML;
    QTextBrowser* browser = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnOk = nullptr;
    QLabel* labNetworkNote = nullptr;

    QString reportPath() const;

private:
    AppContext& m_context;
};
