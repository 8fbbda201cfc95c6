#pragma once

#include <QWidget>

// A transparent bar of the wizard with a 1-pixel line along its top or bottom edge.
class LinedPanel final : public QWidget {
    Q_OBJECT

public:
    enum class Edge { Top, Bottom };

    LinedPanel(Edge edge, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge m_edge;
};
