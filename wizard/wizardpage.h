#pragma once

#include <array>
#include <optional>

#include <QPixmap>
#include <QString>
#include <QWidget>

struct AppContext;
struct PageRow;
class PageHost;
class QLabel;

// The host's buttons, as a page names them.
enum class WizardButton { Previous, Next, Cancel };

// What a page asks of one of the host's buttons; a part left unset leaves it as it is.
struct ButtonWish {
    std::optional<QString> caption;
    std::optional<int> helpNumber;
    std::optional<bool> shown;
    std::optional<bool> enabled;
};

// One named page of the wizard's notebook, made from its row of the page table. Its object
// name is the page's name; it reads its setup.ini section. enterPage() runs the page's entry
// actions each time the page becomes current.
//
// A page never touches the host's buttons: it says whether Next may go on (setComplete, read
// back through isComplete() when completeChanged() is emitted) and what it wants of a button's
// caption, help, visibility and state (the set* wishes, each emitted as buttonWished()). The
// host applies each the moment it is stated; what a page never states stays as it was.
class WizardPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 539;
    static constexpr int kHeight = 399;

    WizardPage(PageHost& host, const PageRow& row, QWidget* parent);

    QString name() const { return objectName(); }
    QString section() const { return m_section; }
    virtual void enterPage() {}
    // Next on this page, before the host leaves it.
    virtual void nextClicked() {}
    // Previous on this page; true when the page took it and the host stays where it is.
    virtual bool previousClicked() { return false; }

    bool isComplete() const { return m_complete; }
    void setComplete(bool complete);
    void setButtonText(WizardButton which, const QString& caption);
    void setButtonHelp(WizardButton which, int helpNumber);
    void setButtonShown(WizardButton which, bool shown);
    // Previous and Cancel; Next goes by isComplete().
    void setButtonEnabled(WizardButton which, bool enabled);
    // All the page has stated of `which` so far.
    const ButtonWish& buttonWish(WizardButton which) const;

signals:
    void completeChanged();
    void buttonWished(WizardButton which, const ButtonWish& change);

protected:
    AppContext& context() const;
    // A value of this page's section.
    QString readValue(const QString& key, const QString& defaultValue = {}) const;
    bool readFlag(const QString& key, const QString& defaultValue = QStringLiteral("False")) const;
    int readInteger(const QString& key, int defaultValue = 0) const;
    // The title bar := this section's Title.
    void showTitle() const;
    // The picture this section's `key` names, by the picture rule; null when there is none.
    // One larger than `place` (by default the window) is decoded at the size that fits it.
    QPixmap picture(const QString& key, QSize place = {}) const;
    // Loads that picture into `control` when there is one; otherwise `control` stays as it is.
    void loadPicture(QLabel* control, const QString& key) const;

    PageHost& m_host;

private:
    void wish(WizardButton which, const ButtonWish& change);

    QString m_section;
    bool m_complete = true;
    std::array<ButtonWish, 3> m_wishes{};
};
