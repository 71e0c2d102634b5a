#pragma once

#include <QListView>

class QComboBox;
class QKeyEvent;

// The entries of a look-up box, shown under it while the clerk types. The list
// is a window of its own that never takes the keyboard, the input method or
// the mouse from the box: the box keeps the focus, so pinyin typed through an
// input method goes on into the box, and a click into another field lands
// there. Up and Down move through the entries, Enter or a click puts one into
// the box, Escape closes the list; it closes by itself when the focus leaves
// the box or the box's window moves, hides or goes to the background.
class SuggestionList : public QListView
{
    Q_OBJECT

public:
    explicit SuggestionList(QComboBox *box);

    // Shows the box's entries, none highlighted; with no entries it stays closed.
    void Open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool isPartOfBox(const QObject *object) const;
    bool isPartOfList(const QObject *object) const;
    bool handleKey(const QKeyEvent *key);
    void moveHighlight(int step);
    void choose(const QModelIndex &index);
    void closeOnFocusLeaving(QWidget *now);
    void closeWhenEmpty();
    void placeUnderBox();

    QComboBox *m_Box;
};
