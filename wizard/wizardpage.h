#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

struct AppContext;
class QLabel;
class TfrmWizzard;

// One named page of the wizard's notebook. Its object name is the page's name, which is also
// the setup.ini section it reads. enterPage() runs the page's entry actions each time the page
// becomes current.
class WizardPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 539;
    static constexpr int kHeight = 399;

    WizardPage(TfrmWizzard& wizard, const QString& name, QWidget* parent = nullptr);

    QString name() const { return objectName(); }
    virtual void enterPage() {}

protected:
    AppContext& context() const;
    // A value of this page's section.
    QString readValue(const QString& key, const QString& defaultValue = {}) const;
    bool readFlag(const QString& key, const QString& defaultValue = QStringLiteral("False")) const;
    int readInteger(const QString& key, int defaultValue = 0) const;
    // labTitel := this section's Title.
    void showTitle() const;
    // The picture this section's `key` names, by the picture rule; null when there is none.
    // One larger than `place` (by default the window) is decoded at the size that fits it.
    QPixmap picture(const QString& key, QSize place = {}) const;
    // Loads that picture into `control` when there is one; otherwise `control` stays as it is.
    void loadPicture(QLabel* control, const QString& key) const;

    TfrmWizzard& m_wizard;
};
