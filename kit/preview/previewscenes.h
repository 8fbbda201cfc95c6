#pragma once

#include "kit/preview/kitpreviewer.h"

#include <functional>

#include <QList>

class PreviewKit;
class QWidget;

// Told each window in each state the preview shows, while it stands so.
using ShotSink = std::function<void(const PreviewShot& shot, QWidget* window)>;
// One program's windows, or one kind of window, in every state the preview shows.
using PreviewScene = void (*)(PreviewKit& kit, const ShotSink& sink);

// Every scene, in the order of the contact sheet.
const QList<PreviewScene>& previewScenes();

void showWizard(PreviewKit& kit, const ShotSink& sink);
void showStartWindows(PreviewKit& kit, const ShotSink& sink);
void showUtilityPanel(PreviewKit& kit, const ShotSink& sink);
void showLauncher(PreviewKit& kit, const ShotSink& sink);
void showMessages(PreviewKit& kit, const ShotSink& sink);
void showHelpTopics(PreviewKit& kit, const ShotSink& sink);
void showCompanions(PreviewKit& kit, const ShotSink& sink);
void showPcReport(PreviewKit& kit, const ShotSink& sink);
void showFeedback(PreviewKit& kit, const ShotSink& sink);
void showLinkwell(PreviewKit& kit, const ShotSink& sink);
