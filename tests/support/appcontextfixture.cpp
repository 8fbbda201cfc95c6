/*
 * Fills an AppContext with pointers to the fixture's own members, so the fixture must outlive
 * whatever uses the context. A test picks its files with useIni or useKit; reset then keeps that
 * choice.
 */
#include "tests/support/appcontextfixture.h"

AppContextFixture::AppContextFixture(int scaleDivisor)
    : pacer(scaleDivisor) {
    wireSeams();
}

void AppContextFixture::useIni(const QString& path) {
    context.setupIni = SetupIni(path);
}

void AppContextFixture::useKit(const QString& folder) {
    context.InstallDir = folder + u'/';
    context.ImagesDir = context.InstallDir + QStringLiteral("images/");
    context.VideosDir = context.InstallDir + QStringLiteral("Videos/");
    context.MessageFile = context.InstallDir + QStringLiteral("/temop.xml");
    useIni(context.InstallDir + QStringLiteral("setup.ini"));
}

void AppContextFixture::reset() {
    AppContext fresh;
    fresh.InstallDir = context.InstallDir;
    fresh.ImagesDir = context.ImagesDir;
    fresh.VideosDir = context.VideosDir;
    fresh.MessageFile = context.MessageFile;
    fresh.setupIni = context.setupIni;
    // Overwrites the seam pointers and TempDir as well, so wireSeams has to come after it. The
    // keyring and the recorded progress are not cleared here.
    context = fresh;
    wireSeams();
    pacer.clear();
    presenter.clear();
    network.adapters().clear();
}

void AppContextFixture::wireSeams() {
    context.RegKeyName = QStringLiteral("Routewise");
    context.TempDir = temp.path() + u'/';
    context.pacer = &pacer;
    context.progress = &progress;
    context.presenter = &presenter;
    context.secretStore = &secrets;
    context.networkBackend = &network;
}
