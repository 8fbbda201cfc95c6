#include "wizard/wizardnavigation.h"

WizardNavigation::WizardNavigation(int pageCount)
    : m_pageCount(pageCount)
    , m_bold(pageCount, false)
    , m_ticks(pageCount, false) {}

int WizardNavigation::leaveForward(int current) {
    tick(current);
    if (current != kVideoPage) {
        ReturnPageIndex = current;
        return isPage(current + 1) ? current + 1 : -1;
    }
    // Leaving the video page: back to the page the video was started from.
    const int target = ReturnPageIndex;
    ReturnPageIndex -= 1;
    return isPage(target) ? target : -1;
}

int WizardNavigation::leaveBack(int current) {
    if (isStep(current)) {
        unmark(current);
        m_ticks[current] = false;
    }
    const int target = ReturnPageIndex;
    ReturnPageIndex -= 1;
    return isPage(target) ? target : -1;
}

void WizardNavigation::arriveForward(int current) {
    if (!isStep(current))
        return;
    m_markerStep = current;
    m_bold[current] = true;
}

void WizardNavigation::arriveBack(int current) {
    if (!isStep(current))
        return;
    arriveForward(current);
    m_ticks[current] = false;
}

void WizardNavigation::tick(int step) {
    if (!isStep(step))
        return;
    unmark(step);
    m_ticks[step] = true;
}

void WizardNavigation::unmark(int step) {
    m_markerStep = step;
    m_bold[step] = false;
}
