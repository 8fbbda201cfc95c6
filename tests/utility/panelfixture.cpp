/*
 * Brings a whole utility run up against a simulated router and takes it down again. The order
 * matters: ini changes and startRouter() come first, because the run is pointed at the router
 * through setup.ini, and startPanel() then logs on and hands out the main window. The length of
 * the simulator's transcript at that moment is kept, so later queries can leave the logon out.
 */
#include "tests/utility/panelfixture.h"

#include "app/routewise/tfrmrouterlogin.h"
#include "tests/startup/modalanswer.h"
#include "tests/support/simpacing.h"
#include "utility/tfrmmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

PanelFixture::PanelFixture() {
    catchUpBeforeEveryPass(run.pacer, sim);
    setIni(QStringLiteral("UTILITY"), QStringLiteral("FirstTestHost"), QStringLiteral("127.0.0.1"));
    setIni(QStringLiteral("UTILITY"), QStringLiteral("SecondTestHost"),
           QStringLiteral("127.0.0.1"));
}

bool PanelFixture::startRouter(const QJsonObject& state) {
    SimConfig config;
    config.initialState = state;
    config.restartSeconds = 0.05;
    if (!sim.start(config))
        return false;
    // Written only after the simulator has started, since its address is asked of the running
    // simulator.
    setIni(QStringLiteral("MAIN"), QStringLiteral("RouterIP"), sim.address());
    return true;
}

TfrmMain* PanelFixture::startPanel(const QString& mode) {
    routewise = run.makeRun();
    RoutewiseRun* started = routewise.get();
    // Armed before start(), because the logon dialog is modal and start() does not return until it
    // has been answered.
    whenModalShows([started](QWidget*) {
        TfrmRouterLogin* logon = started->logonDialog();
        logon->editAdminPassword->setText(QStringLiteral("kelpy"));
        QTest::mouseClick(logon->btnOK, Qt::LeftButton);
    });
    // A value from start() means the run ended before the window stage, so there is no form to
    // hand out.
    if (routewise->start({mode}).has_value())
        return nullptr;
    form = routewise->mainWindow();
    if (form == nullptr || !form->isVisible())
        return nullptr;
    form->setProgramEnd([this](int code) { programEnds.append(code); });
    // Everything up to here belongs to the logon. The presenter and the pacer are emptied for the
    // same reason: a test then sees only what the panel itself caused.
    m_logonLines = sim.transcript().size();
    run.presenter.clear();
    run.pacer.clear();
    return form;
}

void PanelFixture::setIni(const QString& section, const QString& key, const QString& value) {
    QFile file(run.kit.path(QStringLiteral("setup.ini")));
    file.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString header = u'[' + section + u']';
    qsizetype start = text.indexOf(header);
    if (start < 0) {
        text += u'\n' + header + u'\n';
        start = text.indexOf(header);
    }
    // Steps over the header and the one line break after it: "[MAIN]" at position 0 is 6 long, so
    // the body starts at 7.
    start += header.size() + 1;
    // Only a bracket at the start of a line ends the section; without (?m) the ^ would match just
    // at the start of the whole text.
    qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("(?m)^\\[")), start);
    if (end < 0)
        end = text.size();
    QString body = text.mid(start, end - start);
    const QRegularExpression line(QStringLiteral("(?m)^") + QRegularExpression::escape(key) +
                                  QStringLiteral("=.*$"));
    const QString replacement = key + u'=' + value;
    // Searching the body alone leaves a key of the same name in other sections untouched. A new
    // key goes directly under the header, which keeps it inside the section even when another
    // section follows.
    if (body.contains(line))
        body.replace(line, replacement);
    else
        body.prepend(replacement + u'\n');
    text.replace(start, end - start, body);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
}

void PanelFixture::silenceRouter() {
    SimFaults faults;
    faults.silent = true;
    sim.setFaults(faults);
    run.pacer.spendRepeatsUpTo(20);
}

QStringList PanelFixture::commandsSinceLogon() const {
    return sim.transcript().mid(m_logonLines);
}

QStringList PanelFixture::closeAndCollect() {
    const qsizetype before = sim.transcript().size();
    form->close();
    // The last line goes out as the connection closes: events here send it, and the router
    // takes it in when it catches up.
    for (int wait = 0; wait < 100 && sim.sessionCount() > 0; ++wait) {
        // Gives up after 100 rounds, at least half a second in all, so a session that stays open
        // cannot hang the test.
        QTest::qWait(5);
        sim.waitUntilCaughtUp(10000);
    }
    return sim.transcript().mid(before);
}

QJsonObject simPatch(const QString& path, const QJsonValue& value) {
    const QStringList keys = path.split(u'/');
    QJsonValue nested = value;
    // Wraps from the last key outwards: "wireless/essid" with "cabin" first becomes {essid:
    // cabin}, then {wireless: {essid: cabin}}.
    for (qsizetype i = keys.size() - 1; i >= 0; --i)
        nested = QJsonObject{{keys.at(i), nested}};
    return nested.toObject();
}
