/*
 * Builds a small fixed-size window with a notice, a row of picture labels and a Close button.
 * Pixmaps put in the public list appear only once showPictures hands them to the labels, and
 * closing the window quits the application.
 */
#include "app/routewise/wizardshell.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTestPictureSlots = 5;

} // namespace

WizardShell::WizardShell(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , imagesTesting32X32(kTestPictureSlots) {
    setObjectName(QStringLiteral("frmWizzard"));
    setFixedSize(560, 220);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("The installation wizard's pages are not part of this build yet. Use the "
                       "utility panel (routewise /UTIL) to set up your router."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* row = new QHBoxLayout;
    for (int slot = 0; slot < kTestPictureSlots; ++slot) {
        auto* picture = new QLabel(this);
        picture->setFixedSize(32, 32);
        m_pictures.append(picture);
        row->addWidget(picture);
    }
    row->addStretch();
    layout->addLayout(row);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void WizardShell::showPictures() {
    // Past the end of the list value() gives a null pixmap, so with three pixmaps the last two
    // labels go blank; a sixth would be ignored.
    for (int slot = 0; slot < m_pictures.size(); ++slot)
        m_pictures[slot]->setPixmap(imagesTesting32X32.value(slot));
}

void WizardShell::closeEvent(QCloseEvent* event) {
    event->accept();
    // The Close button also arrives here, through QWidget::close.
    QCoreApplication::quit();
}
