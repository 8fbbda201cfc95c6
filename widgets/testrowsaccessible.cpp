/*
 * Presents the painted lines of a test list to screen readers as a list with one item per line.
 * The list interface makes a row interface when a line is first asked for, remembers its id and
 * deletes it at its own end. Rows keep no copy of text or state; they read both from the widget at
 * each query. A state change is announced on the row reached through that same list interface.
 */
#include "widgets/testrowsaccessible.h"

#include "widgets/diagnostictestlist.h"

#include <QAccessibleWidget>
#include <QHash>

namespace {

constexpr char kExposed[] = "routewiseTestRows";

// The slots are the values of TestRowState. Anything else, such as the -1 lineState gives for a
// line out of range, reads as not tested.
QString stateText(int slot) {
    switch (slot) {
    case 0:
        return QStringLiteral("passed");
    case 1:
        return QStringLiteral("failed");
    case 3:
        return QStringLiteral("testing");
    default:
        return QStringLiteral("not tested");
    }
}

class TestRowsAccessible;

// One line of the list: it has no widget of its own.
class TestRowAccessible final : public QAccessibleInterface {
public:
    TestRowAccessible(QAccessibleInterface* list, DiagnosticTestList* widget, int index)
        : m_list(list)
        , m_widget(widget)
        , m_index(index) {}

    // A row can outlast its line: after setLines leaves 3 lines, a row made for index 3 reports
    // itself invalid.
    bool isValid() const override { return m_widget && m_index < m_widget->lineCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list->window(); }
    QAccessibleInterface* parent() const override { return m_list; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override {
        // simplified() turns line breaks and runs of spaces into single spaces, so the name reads
        // as one phrase.
        if (kind == QAccessible::Name)
            return m_widget->lineText(m_index).simplified();
        // The state is given under both kinds, for readers that ask for just one of them.
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return stateText(m_widget->lineState(m_index));
        return {};
    }

    // Follows the row grid of paintEvent, in screen coordinates: at a height of 25, row 3 starts
    // 75 below the widget's top.
    QRect rect() const override {
        const int height = m_widget->rowHeight();
        const QPoint topLeft = m_widget->mapToGlobal(QPoint(0, m_index * height));
        return QRect(topLeft, QSize(m_widget->width(), height));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_widget->isVisible();
        state.readOnly = true;
        return state;
    }

private:
    // Not owned. The list interface deletes its rows in its destructor, so it is there for as long
    // as they are.
    QAccessibleInterface* m_list;
    DiagnosticTestList* m_widget;
    int m_index;
};

class TestRowsAccessible final : public QAccessibleWidget {
public:
    explicit TestRowsAccessible(DiagnosticTestList* list)
        : QAccessibleWidget(list, QAccessible::List) {}

    // The rows are registered with QAccessible, so they are deleted by id; left behind, they would
    // point to a list that is gone.
    ~TestRowsAccessible() override {
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return rows()->lineCount(); }

    // One row is kept per index, so repeated calls give the same object, which indexOfChild relies
    // on when it compares pointers.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!m_rows.contains(index)) {
            auto* row = new TestRowAccessible(const_cast<TestRowsAccessible*>(this), rows(), index);
            // Registering hands the row to QAccessible's cache; just the id is kept here.
            m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        }
        return QAccessible::accessibleInterface(m_rows.value(index));
    }

    // Finds rows that child() has already made; anything else gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

private:
    // The cast holds because the constructor takes nothing but a DiagnosticTestList.
    DiagnosticTestList* rows() const { return static_cast<DiagnosticTestList*>(widget()); }

    // Mutable because child(), a const method, fills it on demand.
    mutable QHash<int, QAccessible::Id> m_rows;
};

QAccessibleInterface* testRowsFactory(const QString&, QObject* object) {
    auto* list = qobject_cast<DiagnosticTestList*>(object);
    if (!list || !list->property(kExposed).toBool())
        return nullptr;
    return new TestRowsAccessible(list);
}

} // namespace

void exposeTestRows(DiagnosticTestList* list) {
    static const bool installed = [] {
        QAccessible::installFactory(testRowsFactory);
        return true;
    }();
    Q_UNUSED(installed);
    list->setProperty(kExposed, true);
}

void announceTestRow(DiagnosticTestList* list, int index) {
    // With no assistive technology active, no interfaces are built for the announcement.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* row = rows ? rows->child(index) : nullptr;
    if (!row)
        return;
    // The event carries the state's text as the new value, matching what the row answers for
    // Value.
    QAccessibleValueChangeEvent event(row, row->text(QAccessible::Value));
    QAccessible::updateAccessibility(&event);
}
