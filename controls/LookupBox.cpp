/*
 * Helpers for editable combo boxes. Values are inserted one by one at index 0, so the last value
 * ends up first, and the typed text and cursor survive the inserts. FillLookupBox clears, loads,
 * inserts and selects entry 0, in that order. OpenTypingDropDown looks among the box's direct
 * children for the SuggestionList that AddTypingDropDown creates.
 */
#include "LookupBox.h"

#include "SuggestionList.h"

#include <QComboBox>
#include <QLineEdit>

void InsertAtTop(QComboBox *box, const QStringList &values)
{
    const QString typed = box->currentText();
    const int cursor = box->lineEdit() ? box->lineEdit()->cursorPosition() : 0;
    for (const QString &value : values)
        box->insertItem(0, value);
    // Index -1 drops whatever the inserts selected, so the edit text restored next is what the
    // user typed. The cursor is put back last because setting the text moves it.
    box->setCurrentIndex(-1);
    box->setEditText(typed);
    if (box->lineEdit())
        box->lineEdit()->setCursorPosition(cursor);
}

void SelectFirstEntry(QComboBox *box)
{
    if (box->count() > 0)
        box->setCurrentIndex(0);
}

bool FillLookupBox(QComboBox *box, const ValuesLoader &load)
{
    // Cleared before loading, so a failed load leaves the box empty rather than showing old
    // entries.
    box->clear();
    QStringList values;
    if (!load(&values))
        return false;
    InsertAtTop(box, values);
    SelectFirstEntry(box);
    return true;
}

void SelectEntryOrFirst(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        SelectFirstEntry(box);
}

void ShowBoxText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    if (index < 0 && box->isEditable())
        box->setEditText(text);
}

void EmptyListKeepingText(QComboBox *box)
{
    const QString typed = box->currentText();
    box->clear();
    box->setEditText(typed);
}

void MakeLookupBox(QComboBox *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
}

void AddTypingDropDown(QComboBox *box)
{
    new SuggestionList(box);
}

void OpenTypingDropDown(QComboBox *box)
{
    if (auto *dropDown = box->findChild<SuggestionList *>(QString(), Qt::FindDirectChildrenOnly))
        dropDown->Open();
}
