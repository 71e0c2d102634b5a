/*
 * Checks a dialog against its template by turning each template rectangle into pixels with the
 * units of the dialog's font and comparing it with the control's geometry.
 */
#include "DialogTemplate.h"

#include "DialogUnits.h"

#include <QWidget>

bool VerifyTemplate(QWidget *dialog, const QList<TemplateControl> &controls)
{
    const DialogUnits units(dialog->font());
    // A mismatch does not end the loop, so one run logs every missing or misplaced control before
    // reporting failure.
    bool matches = true;
    for (const TemplateControl &c : controls) {
        const auto *control = dialog->findChild<QWidget *>(QString::number(c.id));
        const QRect expected = units.rect(c.x, c.y, c.w, c.h);
        if (!control) {
            qWarning("control %d is missing", c.id);
            matches = false;
        } else if (control->geometry() != expected) {
            const QRect actual = control->geometry();
            qWarning("control %d stands at %d,%d %dx%d instead of %d,%d %dx%d", c.id, actual.x(), actual.y(),
                     actual.width(), actual.height(), expected.x(), expected.y(), expected.width(),
                     expected.height());
            matches = false;
        }
    }
    return matches;
}
