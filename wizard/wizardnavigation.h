#pragma once

#include <QList>

// Where Next and Previous lead, and what the step list shows, without the window: the marker's
// step, the bold labels and the ticks. Steps are notebook indexes 2 to the last page; 0 means
// none.
class WizardNavigation {
public:
    // The video page, the welcome page and eleven steps, as designed.
    static constexpr int kDesignedPageCount = 13;
    static constexpr int kVideoPage = 0;
    static constexpr int kFirstStep = 2;

    explicit WizardNavigation(int pageCount = kDesignedPageCount);

    int pageCount() const { return m_pageCount; }

    // Page index that Previous, and the end of a video, go back to.
    int ReturnPageIndex = 0;

    int markerStep() const { return m_markerStep; }
    bool bold(int step) const { return isStep(step) && m_bold.at(step); }
    bool ticked(int step) const { return isStep(step) && m_ticks.at(step); }

    // Next on page `current`: leaves the step ticked and gives the page to open (-1: none).
    int leaveForward(int current);
    // Previous on page `current` (not the video page): takes the step's mark away and gives the
    // page to open (-1: none).
    int leaveBack(int current);
    // After Next: the page now current is marked bold.
    void arriveForward(int current);
    // After Previous: the page now current is marked bold and loses its tick.
    void arriveBack(int current);
    // Ticks `step` as Next does when it leaves it: marker there, label regular, tick shown.
    void tick(int step);

    bool isStep(int index) const { return index >= kFirstStep && index < m_pageCount; }

private:
    bool isPage(int index) const { return index >= 0 && index < m_pageCount; }
    void unmark(int step);

    int m_pageCount;
    int m_markerStep = 0;
    QList<bool> m_bold;
    QList<bool> m_ticks;
};
