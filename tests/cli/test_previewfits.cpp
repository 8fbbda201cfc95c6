#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "tests/startup/hebrewkit.h"
#include "tests/support/cutoffcontrols.h"

#include <QTest>
#include <QWidget>

// Every window the kit preview draws of the demo kit, left to right and right to left: no text
// or picture is cut off, the programs' own texts included, which no kit can mend and the kit check
// leaves out.
class TestPreviewFits final : public QObject {
    Q_OBJECT

private slots:
    void everyWindow_data();
    void everyWindow();
};

void TestPreviewFits::everyWindow_data() {
    AddKitLanguageRows();
}

void TestPreviewFits::everyWindow() {
    QFETCH(bool, hebrew);
    KitFixture copy;
    if (hebrew)
        WriteHebrewTexts(copy);
    PreviewKit kit(copy.kitPath());
    QStringList cut;
    int windows = 0;
    const ShotSink sink = [&](const PreviewShot& shot, QWidget* window) {
        ++windows;
        // Drawing lays out what a window that never showed has not yet.
        (void)window->grab();
        for (const QString& control : cutOffControls(window))
            cut.append(shot.window + QStringLiteral(", ") + shot.page + QStringLiteral(": ") +
                       control);
    };
    for (const PreviewScene scene : previewScenes())
        scene(kit, sink);
    QVERIFY(windows > 100);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestPreviewFits)
#include "test_previewfits.moc"
