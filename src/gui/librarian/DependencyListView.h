#pragma once
#include <QStringList>
#include <QTableWidget>
#include <array>

#include "librarian/DependencyList.h"

// Shows an arrangement's dependency list: the engine writes its rows into the plain list, and the
// view draws them after each change (refresh). Column 0 is the send check box; a toggle is written
// back into the list and reported. Rows are banded light blue and white, a heading click never
// sorts, and the columns keep their widths.
class DependencyListView : public QTableWidget
{
    Q_OBJECT
public:
    static inline const QStringList kHeadings { QStringLiteral("Send "), QStringLiteral("Kind"),
        QStringLiteral("Curr ID"), QStringLiteral("New ID"), QStringLiteral("Object"),
        QStringLiteral("Data - Reload") };
    static constexpr std::array<int, 6> kWidths { 50, 60, 50, 50, 200, 100 };
    static inline const QColor kEvenRow = QColor(0xF1, 0xF6, 0xFE);

    explicit DependencyListView(QWidget *parent = nullptr);

    void setList(DependencyList *list) { list_ = list; }
    DependencyList *list() const { return list_; }
    // The alignment of a column's cells from the next refresh on.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // Redraws every row from the list and follows its visibility.
    void refresh();

    // The row's tags as the engine wrote them.
    qint64 layerTag(int row) const;

signals:
    void checkToggled(int row, bool on);

private:
    void onItemChanged(QTableWidgetItem *item);

    DependencyList *list_ = nullptr;
    std::array<Qt::Alignment, 6> alignments_ {};
    bool filling_ = false;
};
