#pragma once

#include <QStringList>

#include <functional>

class QComboBox;

// Drop-down boxes filled from one-column queries. Each value goes in at the
// top, so the box lists them in the reverse of the query's order; the text
// the user typed stays in the edit field until an entry is selected.

void InsertAtTop(QComboBox *box, const QStringList &values);

// Selects entry 0, showing its text, when the box has entries.
void SelectFirstEntry(QComboBox *box);

// Gives the values of a list, or false when they could not be read (the user
// has been told why).
using ValuesLoader = std::function<bool(QStringList *values)>;

// Empties the box, then lists the loaded values at the top and selects the
// first; a list that could not be loaded leaves the box empty.
bool FillLookupBox(QComboBox *box, const ValuesLoader &load);

// Selects the entry of that text; a box without one selects entry 0.
void SelectEntryOrFirst(QComboBox *box, const QString &text);

// Shows the text: its entry when the box lists it, else in the edit field.
void ShowBoxText(QComboBox *box, const QString &text);

// Empties the drop-down list and keeps the edit field's text.
void EmptyListKeepingText(QComboBox *box);

// An editable drop-down box as the entry windows use it: what is typed is
// neither completed from the list nor added to it.
void MakeLookupBox(QComboBox *box);

// Gives an editable box a list of its entries (a SuggestionList) that stays
// open while the user goes on typing in the edit field and never takes the
// focus from it. Typing does not filter it.
void AddTypingDropDown(QComboBox *box);

// Opens that drop-down; with no entries there is nothing to open.
void OpenTypingDropDown(QComboBox *box);
