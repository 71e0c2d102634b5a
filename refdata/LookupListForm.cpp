/*
 * Builds the one-line layout of a reference-list window from its kind. The noun gives the label
 * and both button captions. The kind also sets the value box ID, the add button's x position and
 * whether that button is the default. The delete button stays at x 216 for every kind.
 */
#include "LookupListForm.h"

#include "DialogBuilder.h"
#include "LookupBox.h"
#include "LookupListKind.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 289;
constexpr int DialogHeight = 28;
constexpr int FontPoints = 8;
// The height of the closed box; the template's 166 is that of its open list.
constexpr int BoxHeight = 14;

} // namespace

void LookupListForm::Build(QDialog *dialog, const LookupListKind &kind)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    const QString noun = kind.Noun();
    b.label(noun + QStringLiteral("："), 7, 10, 41, 8);
    valueBox = b.comboBox(kind.boxId, 47, 7, 81, BoxHeight, true);
    MakeLookupBox(valueBox);
    addButton = b.button(AddButton, QStringLiteral("增加") + noun, kind.addButtonX, 7, 66, 14);
    addButton->setDefault(kind.addIsDefault);
    deleteButton = b.button(DeleteButton, QStringLiteral("删除") + noun, 216, 7, 66, 14);
    SetTabOrder({valueBox, addButton, deleteButton});
}
