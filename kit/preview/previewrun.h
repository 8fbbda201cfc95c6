#pragma once

#include "kit/preview/kitpreviewer.h"

// Every scene of the kit in `kitDir` drawn to PNG files in `outDir`, with index.html; with
// `dark`, each again under a dark desktop scheme.
PreviewRun renderPreview(const QString& kitDir, const QString& outDir, bool dark,
                         const PreviewProgress& progress);

// Every scene of the kit laid out, and what does not fit in each window.
QList<PreviewMisfit> kitMisfits(const QString& kitDir);
