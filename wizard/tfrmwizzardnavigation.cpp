// The wizard's Next, Previous and Cancel buttons and the step list they mark.
#include "config/appcontext.h"
#include "messages/helpcontext.h"
#include "messages/tusermessages.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "widgets/mirroredplaces.h"
#include "wizard/steplistaccessible.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardpictures.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QString kNext = QStringLiteral("Next");
const QString kSkip = QStringLiteral("Skip");
const QString kCancel = QStringLiteral("Cancel");
constexpr int kNextHelp = 2;

void setLabelBold(QLabel* label, bool bold) {
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

void TfrmWizzard::btnNextClick() {
    if (btnNext->text() == kSkip) {
        btnNext->setText(kNext);
        setHelpContext(btnNext, kNextHelp);
    }
    const int current = currentIndex();
    if (auto* leaving = qobject_cast<WizardPage*>(wizzardBook->currentWidget()))
        leaving->nextClicked();
    const int target = navigation.leaveForward(current);
    applyStepMarks();
    openPage(target);
    navigation.arriveForward(currentIndex());
    applyStepMarks();
}

void TfrmWizzard::btnPreviousClick() {
    if (btnNext->text() == kSkip)
        btnNext->setText(kNext);
    const int current = currentIndex();
    auto* leaving = qobject_cast<WizardPage*>(wizzardBook->currentWidget());
    if (leaving != nullptr && leaving->previousClicked())
        return;
    const int target = navigation.leaveBack(current);
    applyStepMarks();
    openPage(target);
    navigation.arriveBack(currentIndex());
    applyStepMarks();
}

void TfrmWizzard::btnCancelClick() {
    if (currentPageName() == WizardPages::ManagementSecurity) {
        FinishWizard();
        return;
    }
    // The video goes on under the quit question; a No leaves it playing.
    QuitConfirmation();
}

void TfrmWizzard::QuitConfirmation() {
    if (btnCancel->text() != kCancel)
        return;
    if (m_context.presenter->showAppMessage(AppMessage::ConfirmQuit) == MessageAnswer::Yes)
        endProgram(0);
}

void TfrmWizzard::tickStep(int step) {
    navigation.tick(step);
    applyStepMarks();
}

// Shows the navigation's marks: the marker at its step's label (a quarter of its height above
// it), the ticks where the marker stood when their step was left, the bold labels.
void TfrmWizzard::applyStepMarks() {
    const int marker = navigation.markerStep();
    if (navigation.isStep(marker))
        imageIndecate->move(imageIndecate->x(), labSide[marker]->y() - imageIndecate->height() / 4);
    for (int step = WizardNavigation::kFirstStep; step < pageCount(); ++step) {
        setLabelBold(labSide[step], navigation.bold(step));
        QLabel* tick = imageDone[step];
        const bool shown = navigation.ticked(step);
        markStep(labSide[step], step == marker, shown);
        if (shown && tick->isHidden())
            showTick(step);
        else if (!shown)
            tick->hide();
    }
}

void TfrmWizzard::showTick(int step) {
    QLabel* tick = imageDone[step];
    tick->move(PlacedGeometry(imageIndecate).topLeft());
    const QPixmap done =
        WizardPicture(m_context, QStringLiteral("MAIN"), QStringLiteral("imageStepDone"));
    if (!done.isNull())
        tick->setPixmap(done);
    tick->show();
}
