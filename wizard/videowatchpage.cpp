#include "wizard/videowatchpage.h"

#include "config/appcontext.h"
#include "wizard/linedpanel.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/pagehost.h"
#include "wizard/videoplayback.h"
#include "wizard/wizardpagenames.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr int kTitleHeight = 20;
constexpr int kBarHeight = 17;

} // namespace

VideoWatchPage::VideoWatchPage(PageHost& host, const PageRow& pageRow, QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    panelVideoTitel = new LinedPanel(LinedPanel::Edge::Bottom, this);
    panelVideoTitel->setObjectName(QStringLiteral("panelVideoTitel"));
    panelVideoTitel->setGeometry(0, 0, kWidth, kTitleHeight);
    labVideoTitel = new QLabel(panelVideoTitel);
    labVideoTitel->setObjectName(QStringLiteral("labVideoTitel"));
    QFont titleFont(QStringLiteral("Tahoma"), 10);
    titleFont.setBold(true);
    labVideoTitel->setFont(titleFont);
    labVideoTitel->setGeometry(0, 0, kWidth, kTitleHeight - 1);
    panelVideo = new QLabel(QStringLiteral("LOADING VIDEO"), this);
    panelVideo->setObjectName(QStringLiteral("panelVideo"));
    panelVideo->setGeometry(0, kTitleHeight, kWidth, kHeight - kTitleHeight - kBarHeight);
    panelVideo->setAlignment(Qt::AlignCenter);
    panelVideo->setAutoFillBackground(true);
    QPalette black = panelVideo->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    panelVideo->setPalette(black);
    QFont loading(QStringLiteral("Tahoma"), 12);
    loading.setBold(true);
    panelVideo->setFont(loading);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(0, kHeight - kBarHeight, kWidth, kBarHeight);
    ProgressBar1->setTextVisible(false);
    playback = new VideoPlayback(host, *this, {labVideoTitel, panelVideo, ProgressBar1});
}

// The player lets go of its surface on the panel before the panel goes.
VideoWatchPage::~VideoWatchPage() {
    delete playback;
}

void VideoWatchPage::enterPage() {
    m_host.onLaterPages([this] { showClosingChoices(); });
}

void VideoWatchPage::nextClicked() {
    setButtonText(WizardButton::Next, QStringLiteral("Next"));
    setButtonText(WizardButton::Previous, QStringLiteral("Previous"));
    playback->nextClicked();
}

bool VideoWatchPage::previousClicked() {
    playback->previousClicked();
    return true;
}

VideoPlayback& videoPlaybackOf(PageHost& host) {
    return *static_cast<VideoWatchPage*>(host.page(WizardPages::VideoWatch))->playback;
}

// The closing page's survey and home-page boxes, as the kit sets them.
void VideoWatchPage::showClosingChoices() {
    const SetupIni& ini = context().setupIni;
    auto* security =
        static_cast<ManagementSecurityPage*>(m_host.page(WizardPages::ManagementSecurity));
    security->cbSurvay->setChecked(ini.readFlag(
        QStringLiteral("FEEDBACK_WIZ"), QStringLiteral("KeepCheked"), QStringLiteral("True")));
    const QString main = QStringLiteral("MAIN");
    if (!ini.readFlag(main, QStringLiteral("ShowHomePage"), QStringLiteral("False"))) {
        security->cbDeafultWebsite->hide();
        return;
    }
    security->cbDeafultWebsite->setText(
        ini.readString(main, QStringLiteral("HomePageDescription")));
    security->cbDeafultWebsite->setChecked(true);
    security->cbDeafultWebsite->show();
}
