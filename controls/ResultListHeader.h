#pragma once

#include <QHeaderView>

// The column header of a ResultList: shows an arrow on the sorted column,
// pointing up for an ascending sort and down for a descending one.
class ResultListHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit ResultListHeader(QWidget *parent = nullptr);

    // Moves the arrow to this column (-1 for none) and repaints.
    void SetSortArrow(int column, bool ascending);

    int SortColumn() const { return m_SortColumn; }
    bool SortAscending() const { return m_SortAscending; }

    // Where the arrow of a section is drawn, in section coordinates.
    static QRect ArrowRect(const QRect &section);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    void paintArrow(QPainter *painter, const QRect &section) const;

    bool m_SortAscending = true;
    int m_SortColumn = -1;
};
