#include "wizard/packagecontentpage.h"

#include "config/appcontext.h"
#include "messages/readerroles.h"
#include "widgets/picturebutton.h"
#include "wizard/bulletlabel.h"
#include "wizard/packagecontentitems.h"
#include "wizard/pagehost.h"
#include "wizard/videoplayback.h"
#include "wizard/videowatchpage.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardpictures.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPanelHeight = 357;
constexpr int kBoxWidth = 227;
constexpr int kBoxHeight = 187;
constexpr int kBoxBorder = 3;
constexpr int kPackageHelp = 7;
constexpr int kPlayVideoHelp = 4;

} // namespace

PackageContentPage::PackageContentPage(PageHost& host, const PageRow& pageRow, QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    panelPakageContent = new QWidget(this);
    panelPakageContent->setObjectName(QStringLiteral("panelPakageContent"));
    panelPakageContent->setGeometry(0, 0, kWidth, kPanelHeight);
    imageContent = new QLabel(this);
    imageContent->setObjectName(QStringLiteral("imageContent"));
    imageContent->setGeometry(kWidth - kBoxWidth - 8, 8, kBoxWidth, kBoxHeight);
    imageContent->setFrameStyle(QFrame::Box | QFrame::Plain);
    imageContent->setLineWidth(kBoxBorder);
    imageContent->setAlignment(Qt::AlignCenter);
    imageContent->setStyleSheet(QStringLiteral("QLabel { background: white; color: #8090a8; }"));
    imageContent->hide();
    imagePlayContentVideo = new PictureButton(this);
    imagePlayContentVideo->setObjectName(QStringLiteral("imagePlayContentVideo"));
    // The same play button and caption as a hardware item's, in the strip under the items.
    imagePlayContentVideo->setGeometry(420, kHeight - 50, 107, 50);
    m_host.watchHelp(imagePlayContentVideo, kPlayVideoHelp);
    labPlayContentVideo = new QLabel(QStringLiteral("Play Video"), this);
    labPlayContentVideo->setObjectName(QStringLiteral("labPlayContentVideo"));
    QFont bold = labPlayContentVideo->font();
    bold.setBold(true);
    labPlayContentVideo->setFont(bold);
    labPlayContentVideo->adjustSize();
    labPlayContentVideo->move(460, kHeight - 50 + 18);
    labPlayContentVideo->setAttribute(Qt::WA_TransparentForMouseEvents);
    imagePlayContentVideo->setAccessibleName(labPlayContentVideo->text());
    // The button reads it already.
    keepFromReaders(labPlayContentVideo);
    connect(imagePlayContentVideo, &PictureButton::clicked, this, [this] {
        videoPlaybackOf(m_host).imagePlayContentVideoClick();
        imagePlayContentVideo->showNormal();
    });
}

void PackageContentPage::enterPage() {
    m_host.showHelpTopic(kPackageHelp);
    m_host.showStepLayout();
    setComplete(true);
    const QString main = QStringLiteral("MAIN");
    imagePlayContentVideo->setPictures(
        WizardPicture(context(), main, QStringLiteral("imagePlayVideoOff")),
        WizardPicture(context(), main, QStringLiteral("imagePlayVideoOn")),
        WizardPicture(context(), main, QStringLiteral("imagePlayVideoOnClick")));
    showTitle();
    if (m_host.state.PackagePageBuilt)
        return;
    m_host.state.PackagePageBuilt = true;
    qDeleteAll(contentItems);
    contentItems = CreateContentItems(panelPakageContent, context().setupIni);
    for (BulletLabel* item : contentItems) {
        const int n = item->property("tag").toInt();
        connect(item, &BulletLabel::entered, this, [this, n] { ContentLableMouseEnter(n); });
        connect(item, &BulletLabel::left, this, [this, n] { ContentLableMouseLeave(n); });
        m_host.watchHelp(item, kPackageHelp);
    }
}

void PackageContentPage::ContentLableMouseEnter(int item) {
    const QSize inside = imageContent->contentsRect().size();
    const QPixmap shown = picture(QStringLiteral("Image%1").arg(item), inside);
    if (shown.isNull())
        return;
    imageContent->setPixmap(shown.scaled(inside, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imageContent->show();
    imageContent->raise();
}

void PackageContentPage::ContentLableMouseLeave(int) {
    imageContent->hide();
}
