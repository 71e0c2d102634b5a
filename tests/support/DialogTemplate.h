#pragma once

#include <QList>

class QWidget;

// A control of a dialog template: its id and its rectangle in dialog units.
struct TemplateControl {
    int id;
    int x;
    int y;
    int w;
    int h;
};

// Whether each control exists on the dialog and stands where its template
// puts it, in the dialog units of the dialog's font. Every mismatch is
// written to the test log.
bool VerifyTemplate(QWidget *dialog, const QList<TemplateControl> &controls);
