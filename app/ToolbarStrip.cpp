/*
 * Lays out the main window's client area: an etched strip with two unnamed dividers and seven
 * picture buttons, each with a caption under it, then the background picture below the strip. Each
 * button finds its MainToolbar entry by id and takes its tooltip and caption from it. It is
 * enabled only when the menu command that entry points to has an open function. A click hands that
 * command id and mode to onCommand. Last, the client widget and two of its controls are registered
 * with the resizer, so the strip and the picture follow the window's size.
 */
#include "ToolbarStrip.h"

#include "Artwork.h"
#include "DialogBuilder.h"
#include "PictureButton.h"
#include "ResizeControl.h"

#include <QLabel>

namespace {

using ToolbarStripId::Background;
using ToolbarStripId::StripFrame;
constexpr QSize BackgroundSize(1500, 1400);

// Where one toolbar button and its caption sit: the x of the button and the x of its label in the
// builder's coordinates, and the artwork that names its bitmap.
struct ButtonPlace {
    int id;
    int buttonX;
    int labelX;
    const char *artwork;
};

const ButtonPlace ButtonPlaces[] = {
    {ToolbarId::WaybillEntry, 7, 6, "button_waybill"},
    {ToolbarId::GoodsList, 46, 45, "button_goodslist"},
    {ToolbarId::WaybillMaintenance, 85, 83, "button_maintenance"},
    {ToolbarId::Pickup, 124, 122, "button_pickup"},
    {ToolbarId::GoodsNames, 169, 168, "button_specs"},
    {ToolbarId::PayMethods, 208, 207, "button_payment"},
    {ToolbarId::Backup, 253, 252, "button_backup"},
};

// A linear search of MainToolbar for the entry with this id; nullptr when no entry matches.
const ToolbarButton *buttonCommand(int id)
{
    for (const ToolbarButton &button : MainToolbar()) {
        if (button.id == id)
            return &button;
    }
    return nullptr;
}

void addButton(DialogBuilder &b, const ButtonPlace &place,
               const std::function<void(int, OpenMode)> &onCommand)
{
    const ToolbarButton *command = buttonCommand(place.id);
    auto *button = b.place(new PictureButton, place.id, place.buttonX, 5, 28, 22);
    button->LoadBitmap(QString::fromLatin1(place.artwork), true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(command->caption);
    // The enabling follows the same rule as the menu items in MainWindow::buildMenu: the command
    // must exist and be able to open a window.
    const MenuCommand *target = FindCommand(command->commandId);
    button->setEnabled(target && target->open);
    const int commandId = command->commandId;
    const OpenMode mode = command->mode;
    // The button is the connection's context, so the connection ends when the button is destroyed;
    // id and mode are captured by value.
    QObject::connect(button, &PictureButton::clicked, button, [onCommand, commandId, mode] { onCommand(commandId, mode); });

    QLabel *caption = b.label(command->caption, place.labelX, 27, 28, 8);
    // adjustSize resizes the caption to fit its text instead of the 28-wide slot it was placed in.
    caption->adjustSize();
}

} // namespace

void BuildToolbarStrip(QWidget *client, ResizeControl &resizer,
                       const std::function<void(int commandId, OpenMode mode)> &onCommand)
{
    DialogBuilder b(client, 9, 513, 346);
    b.etched(StripFrame, 1, 1, 511, 39);
    // The two dividers fall between the button groups: 159 lies after Pickup (124+28=152) and
    // before GoodsNames (169), and 243 lies after PayMethods (208+28=236) and before Backup (253).
    b.etched(0, 159, 6, 1, 31);
    b.etched(0, 243, 6, 1, 31);
    for (const ButtonPlace &place : ButtonPlaces)
        addButton(b, place, onCommand);

    // The picture starts right under the strip, which ends at 1+39=40, and fills the rest of the
    // 346-high area: 41+305=346.
    QLabel *picture = b.label(QString(), 0, 41, 513, 305, Background);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(Artwork(QStringLiteral("background"), BackgroundSize));

    resizer.SetParentWnd(client);
    resizer.AddControl(StripFrame, ResizeNone, ResizeX);
    resizer.AddControl(Background, ResizeNone, ResizeBoth);
}
