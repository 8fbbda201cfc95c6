// The questionnaire at its first question and the support form, before anything is sent.
#include "feedback/mainusercommunication.h"
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"

void showFeedback(PreviewKit& kit, const ShotSink& sink) {
    const QList<std::pair<QString, QString>> modes = {
        {QStringLiteral("/FEEDBACK_WIZ"), QStringLiteral("FEEDBACK_WIZ")},
        {QStringLiteral("/HELPDESK"), QStringLiteral("SUPPORT")}};
    for (const auto& [mode, section] : modes) {
        TfrmMainUserCommunication form(kit.context, mode);
        sink({QStringLiteral("feedback"),
              mode.mid(1),
              QStringLiteral("setup.ini"),
              QLatin1Char('[') + section + QLatin1Char(']'),
              {}},
             &form);
    }
}
