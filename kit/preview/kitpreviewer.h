#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QString>

class QCoreApplication;

// What the preview plug-in offers routewise-cli: every window of a kit drawn with the programs'
// own forms, and every text of the kit that does not fit its place there. The command line
// links no widgets; it maps them only for these two.

// One picture of a preview: a window in one state, and where its texts come from.
struct PreviewShot {
    QString window;  // "wizard", "utility panel", "launcher", "message", "help topic", ...
    QString page;    // the page or state shown, "WELCOME_PAGE", "message 24", "menu"
    QString file;    // the kit file its texts come from, "setup.ini", "temop.xml"
    QString source;  // the section or message there, "[WELCOME_PAGE]", "message 24"
    QString picture; // the PNG written, below the output folder; empty for a fit check
};

// A text or picture of the kit that its place cuts off.
struct PreviewMisfit {
    QString file;     // "setup.ini", "temop.xml", "images/welcome.png"
    QString where;    // "[WELCOME_PAGE] Title", "message 24 MessageBody"
    QString window;   // "wizard, page WELCOME_PAGE"
    QString text;     // what does not fit, and how
    int overflow = 0; // by how many pixels
};

struct PreviewRun {
    QList<PreviewShot> shots;
    QString error; // empty when every picture was written
};

// Told before each window is drawn: how many are done, and which comes next.
using PreviewProgress = std::function<void(int done, const QString& next)>;

class KitPreviewer {
public:
    virtual ~KitPreviewer() = default;
    // The application object windows need, offscreen; made once the command line's own has
    // gone, as there can be only one.
    virtual QCoreApplication* makeApplication(int& argc, char** argv) = 0;
    // Draws every window of the kit in `kitDir` into `outDir` with index.html; `dark` adds
    // each again under a dark palette.
    virtual PreviewRun preview(const QString& kitDir, const QString& outDir, bool dark,
                               const PreviewProgress& progress) = 0;
    // The kit's texts and pictures that do not fit the places the windows give them.
    virtual QList<PreviewMisfit> misfits(const QString& kitDir) = 0;
};

#define RoutewiseKitPreviewer_iid "org.routewise.Kit.Previewer/1"
Q_DECLARE_INTERFACE(KitPreviewer, RoutewiseKitPreviewer_iid)
