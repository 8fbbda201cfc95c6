#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

// The diagnostics page's test list: one bold text line per check, each drawn with the state
// picture of its slot (passed, failed, not tested, testing) in front of it.
class DiagnosticTestList final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPictureOffset = 20;
    static constexpr int kTextOffset = 60;

    explicit DiagnosticTestList(QWidget* parent = nullptr);

    // The state pictures by slot; a missing slot draws nothing.
    void setPictures(const QList<QPixmap>& pictures);
    // New lines, all in the "not tested" state.
    void setLines(const QStringList& lines);
    // Rows are `rowHeight` apart; the text sits at the top of its row.
    void setRowHeight(int rowHeight);
    int rowHeight() const { return m_rowHeight; }
    // Where the pictures and the texts start, from the left edge; `textByPicture` sets each
    // text level with the middle of its picture instead of at the top of its row.
    void setColumns(int pictureLeft, int textLeft, bool textByPicture = false);

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    QString lineText(int index) const { return m_lines.value(index); }
    // The state slot of line `index` (from 0).
    int lineState(int index) const { return m_states.value(index, -1); }
    void setLineState(int index, int state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
    QList<int> m_states;
    QList<QPixmap> m_pictures;
    int m_rowHeight = 25;
    int m_pictureLeft = kPictureOffset;
    int m_textLeft = kTextOffset;
    bool m_textByPicture = false;
};
