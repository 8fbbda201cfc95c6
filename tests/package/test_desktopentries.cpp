// Every menu entry and the windows its command opens carry one name: the desktop file's, as the
// window's desktop file name (Wayland's app_id) and class (X11's WM_CLASS).

#include "app/desktopentry/desktopentry.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTest>

namespace {

// The entry a command line of the menu names, as the programs choose it.
QString entryOfCommand(const QString& exec) {
    const QStringList words = exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString program = words.value(0);
    const QString mode = words.value(1);
    if (program == QLatin1String("routewise"))
        return RoutewiseDesktopEntry(mode == QLatin1String("/WIZZARD"),
                                     mode == QLatin1String("/UTIL") ||
                                         mode == QLatin1String("/UTILD"));
    if (program == QLatin1String("discstart"))
        return kDiscstartDesktopEntry;
    if (program == QLatin1String("linkwell"))
        return kLinkwellDesktopEntry;
    return {};
}

} // namespace

class TestDesktopEntries final : public QObject {
    Q_OBJECT

private slots:
    void entryNamesItsWindows_data() {
        QTest::addColumn<QString>("file");
        const QDir desktop(sourcePath(QStringLiteral("packaging/desktop")));
        const QStringList files = desktop.entryList({QStringLiteral("*.desktop.in")});
        QCOMPARE(files.size(), 4);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << desktop.filePath(file);
    }
    void entryNamesItsWindows() {
        QFETCH(QString, file);
        const QString id = QFileInfo(file).fileName().chopped(int(qstrlen(".desktop.in")));
        QSettings entry(file, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), id);
        QCOMPARE(entryOfCommand(entry.value(QStringLiteral("Exec")).toString()), id);
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), id);
        entry.endGroup();
        // The entry's own actions open windows of the same entry (the utility's diagnosis).
        for (const QString& group : entry.childGroups()) {
            if (!group.startsWith(QLatin1String("Desktop Action ")))
                continue;
            entry.beginGroup(group);
            QCOMPARE(entryOfCommand(entry.value(QStringLiteral("Exec")).toString()), id);
            entry.endGroup();
        }

        NameWindowsAfterDesktopEntry(id);
        QCOMPARE(QGuiApplication::desktopFileName(), id);
        QCOMPARE(QGuiApplication::applicationName(), id);
    }

    void runWithoutModeKeepsItsName() {
        QCOMPARE(RoutewiseDesktopEntry(false, false), QString());
        const QString before = QGuiApplication::applicationName();
        NameWindowsAfterDesktopEntry({});
        QCOMPARE(QGuiApplication::applicationName(), before);
    }
};

QTEST_MAIN(TestDesktopEntries)
#include "test_desktopentries.moc"
