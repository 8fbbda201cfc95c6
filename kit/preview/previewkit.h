#pragma once

#include "config/appcontext.h"
#include "kit/preview/previewseams.h"

#include <QString>
#include <QTemporaryDir>

// An operator kit opened as the programs open it for a run, with the seams of a preview: the
// context every form of the preview is made over. Folders end with "/".
class PreviewKit {
public:
    // The kit's folder is the working folder while the preview lasts, as it is for a run, and
    // the windows take the direction of its texts as the programs do.
    explicit PreviewKit(const QString& kitDir);
    ~PreviewKit();
    PreviewKit(const PreviewKit&) = delete;
    PreviewKit& operator=(const PreviewKit&) = delete;

    const QString& dir() const { return m_dir; }
    AppContext context;
    StillPacer pacer;
    QuietPresenter presenter;
    SilentProgress progress;
    IdleShell shell;
    QuietLinkwellMessages linkwellMessages;
    NoNetwork network;

    // Help-desk mode as [INFO] HelpDesk would set it; the pictures its topics show are copied
    // into the preview's own temporary folder the first time.
    void setHelpDeskMode(bool on);

private:
    QString m_dir;
    QString m_workingDir;
    Qt::LayoutDirection m_direction;
    QTemporaryDir m_temp;
    bool m_helpDeskPicturesCopied = false;
};
