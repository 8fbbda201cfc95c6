#pragma once

#include <QList>

class QVBoxLayout;
class QWidget;
class PageHost;

// Creates the hardware page's panels rtpanel1 ... rtpanelN from [HARDWARE_INSTALLATION_PAGE],
// last to first, each new one put above the ones before, so that panel 1 ends at the top. Returns
// them top to bottom.
QList<QWidget*> CreateHardwareItems(PageHost& host, QWidget* content, QVBoxLayout* stack);
