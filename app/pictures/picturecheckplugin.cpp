/*
 * Answers through the global function; without the leading :: the method would call itself.
 */
#include "app/pictures/picturecheckplugin.h"

#include "app/pictures/picturefile.h"

QString PictureCheckPlugin::pictureProblem(const QString& path) {
    return ::pictureProblem(path);
}
