#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ResultList;
class QPainter;

// One page of the goods list report, as it is printed.
struct GoodsListPage {
    QString title;
    // The page's rows, each nine cell texts already cut to length.
    QList<QStringList> rows;
    int page = 1;
    int pageCount = 1;
};

// Page page of the report over the list's rows, as the list holds them now.
GoodsListPage ReadGoodsListPage(const ResultList *list, const QString &title, int page, int pageCount);

// Draws the page in the device pixels of the painter's device: title, date
// and plate line, the ruled table and the footer. No sheet frame.
void DrawGoodsListPage(QPainter &painter, const GoodsListPage &page);
