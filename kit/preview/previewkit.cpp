/*
 * Opens a kit by filling one AppContext from its setup.ini and folders, and undoes the
 * process-wide changes on destruction. The working folder and layout direction belong to the whole
 * process, so one kit should be closed before the next is opened.
 */
#include "kit/preview/previewkit.h"

#include "app/routewise/copyfoldertree.h"
#include "config/factorypassword.h"
#include "config/mainsettings.h"
#include "messages/kitdirection.h"

#include <QDir>
#include <QGuiApplication>

PreviewKit::PreviewKit(const QString& kitDir)
    : m_dir(QDir(kitDir).absolutePath() + QLatin1Char('/'))
    , m_workingDir(QDir::currentPath())
    , m_direction(QGuiApplication::layoutDirection()) {
    // The kit's path was made absolute and the old folder and direction were saved in the
    // initialisers, before this line and UseKitTextDirection change them.
    QDir::setCurrent(m_dir);
    context.RegKeyName = QStringLiteral("Routewise");
    context.InstallDir = m_dir;
    context.ImagesDir = m_dir + QStringLiteral("images/");
    context.VideosDir = m_dir + QStringLiteral("Videos/");
    context.TempDir = m_temp.path() + QLatin1Char('/');
    context.setupIni = SetupIni(m_dir + QStringLiteral("setup.ini"));
    ReadMainTexts(context);
    context.MessageFile = m_dir + QStringLiteral("temop.xml");
    context.FactoryAdminPassword = ReadFactoryAdminPassword(context.setupIni);
    // The context points at this object's own members, so it must not be used after the kit is
    // gone.
    context.pacer = &pacer;
    context.presenter = &presenter;
    context.progress = &progress;
    context.networkBackend = &network;
    UseKitTextDirection(context.setupIni);
}

PreviewKit::~PreviewKit() {
    QGuiApplication::setLayoutDirection(m_direction);
    QDir::setCurrent(m_workingDir);
}

void PreviewKit::setHelpDeskMode(bool on) {
    context.HelpDeskMode = on;
    context.LastHelpTopic = 0;
    // The exchange runs only when the mode is switched on: the first time it returns false and the
    // pictures are copied, later it returns true and they are not.
    if (on && !std::exchange(m_helpDeskPicturesCopied, true))
        CopyHelpDeskPictures(context.InstallDir, context.TempDir, pacer);
}
