#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class QLabel;

// Stands in for the installation wizard until its pages exist: it carries the wizard's caption
// and test-status pictures, says that the wizard is not part of this build yet, and ends the
// program when it closes.
class WizardShell final : public QWidget {
    Q_OBJECT

public:
    explicit WizardShell(QWidget* parent = nullptr);

    QList<QPixmap> imagesTesting32X32;
    QString pageName;

    // Shows the test-status pictures in the window.
    void showPictures();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QLabel*> m_pictures;
};
