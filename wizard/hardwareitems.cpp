#include "wizard/hardwareitems.h"

#include "config/appcontext.h"
#include "widgets/picturebutton.h"
#include "wizard/bulletlabel.h"
#include "wizard/pagehost.h"
#include "wizard/videoplayback.h"
#include "wizard/videowatchpage.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardpictures.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPlayVideoHelp = 4;

QLabel* boldLabel(const QString& text, const char* name, int n, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name) + QString::number(n));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Item n's texts are shown as they stand: no line-break markers are expanded here.
QWidget* createItem(PageHost& host, QWidget* content, int n) {
    const AppContext& context = host.context();
    const QString section = WizardPages::HardwareInstallation;
    const SetupIni& ini = context.setupIni;
    auto* panel = new QWidget(content);
    panel->setObjectName(QStringLiteral("rtpanel%1").arg(n));
    panel->setFixedHeight(ini.readInteger(section, QStringLiteral("PanelH%1").arg(n), 0));
    auto* heading = new BulletLabel(ini.readString(section, QStringLiteral("C%1").arg(n)), panel);
    heading->setObjectName(QStringLiteral("rtLabHeading%1").arg(n));
    heading->adjustSize();
    heading->move(6, 6);
    auto* description = new QLabel(ini.readString(section, QStringLiteral("D%1").arg(n)), panel);
    description->setObjectName(QStringLiteral("rtLabDescription%1").arg(n));
    description->setGeometry(40, 24, 370, 80);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* play = new PictureButton(panel);
    play->setObjectName(QStringLiteral("rtImage%1").arg(n));
    play->setGeometry(420, 10, 107, 50);
    play->setProperty("tag", n);
    const QString main = QStringLiteral("MAIN");
    play->setPictures(WizardPicture(context, main, QStringLiteral("imagePlayVideoOff")),
                      WizardPicture(context, main, QStringLiteral("imagePlayVideoOn")),
                      WizardPicture(context, main, QStringLiteral("imagePlayVideoOnClick")));
    host.watchHelp(play, kPlayVideoHelp);
    QObject::connect(play, &PictureButton::clicked, panel, [&host, n, play] {
        videoPlaybackOf(host).selectVideo(n);
        play->showNormal();
    });
    QLabel* caption = boldLabel(QStringLiteral("Play Video"), "rtLabPlayMovie", n, panel);
    caption->adjustSize();
    caption->move(460, 18);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    play->setAccessibleName(caption->text() + QStringLiteral(": ") + heading->text());
    return panel;
}

} // namespace

QList<QWidget*> CreateHardwareItems(PageHost& host, QWidget* content, QVBoxLayout* stack) {
    QList<QWidget*> items;
    const int count = host.context().setupIni.readCount(WizardPages::HardwareInstallation,
                                                        QStringLiteral("ContentCount"), 0);
    for (int n = count; n >= 1; --n) {
        QWidget* item = createItem(host, content, n);
        stack->insertWidget(0, item);
        item->show();
        items.prepend(item);
    }
    // Made from the last up, as the stack fills from its top; read and tabbed from the first.
    for (qsizetype i = 0; i < items.size(); ++i) {
        items.at(i)->raise();
        if (i > 0)
            QWidget::setTabOrder(items.at(i - 1)->findChild<PictureButton*>(),
                                 items.at(i)->findChild<PictureButton*>());
    }
    return items;
}
