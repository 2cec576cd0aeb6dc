// A captioned group box of exclusive radio buttons laid out in columns.
#pragma once

#include <QStringList>

class QButtonGroup;
class QRect;
class QWidget;

// Item i gets the id i; items fill the columns top to bottom, left to right.
// The group box is named objectName and owns the returned button group.
QButtonGroup* MakeRadioGroup(QWidget& parent, const QString& objectName, const QString& caption,
                             const QRect& place, const QStringList& items, int columns);

// Checks the item with that id; any other value leaves no item checked.
void SelectRadioItem(QButtonGroup& group, int id);
