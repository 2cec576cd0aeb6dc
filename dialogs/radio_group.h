// A captioned group box of exclusive radio buttons laid out in columns.
#pragma once

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QString;
class QWidget;

// Item i gets the id i and the name objectName + "Item" + i; items fill the
// columns top to bottom, left to right, in a layout sized from the font. The
// group box is named objectName and owns the returned button group.
QButtonGroup* MakeRadioGroup(QWidget& parent, const QString& objectName, const QString& caption,
                             const QStringList& items, int columns);

// The group box that holds the group's items.
QGroupBox& RadioGroupBox(const QButtonGroup& group);

// Checks the item with that id; any other value leaves no item checked.
void SelectRadioItem(QButtonGroup& group, int id);
