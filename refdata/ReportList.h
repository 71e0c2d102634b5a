#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

// A column of a ReportList; a width of 0 keeps the column out of the view,
// its texts held for the program alone.
struct ReportListColumn {
    QString heading;
    int width;
    Qt::Alignment alignment;
};

// The plain list in report view of the customer and account windows: grid
// lines, whole rows selected one at a time, rows 20 pixels high, texts that
// cannot be edited in place. Tab leaves the list; Space or Enter on the
// selected row takes it over as a click does.
class ReportList : public QTableWidget
{
    Q_OBJECT

public:
    explicit ReportList(const QList<ReportListColumn> &columns, QWidget *parent = nullptr);

    // Replaces every row; each row holds a text for every column.
    void SetRows(const QList<QStringList> &rows);
    QStringList RowTexts(int row) const;

Q_SIGNALS:
    // A click on a row: the topmost selected row.
    void RowClicked(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<Qt::Alignment> m_Alignments;
};
