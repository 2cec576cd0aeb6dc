// A captioned group box of exclusive radio buttons laid out in columns.
#include "dialogs/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace {

constexpr int ItemsTop = 16;
constexpr int ItemsBottomMargin = 4;
constexpr int ItemsSideMargin = 8;
constexpr int ItemHeight = 17;

} // namespace

QButtonGroup* MakeRadioGroup(QWidget& parent, const QString& objectName, const QString& caption,
                             const QRect& place, const QStringList& items, int columns)
{
    auto* box = new QGroupBox(caption, &parent);
    box->setObjectName(objectName);
    box->setGeometry(place);
    auto* group = new QButtonGroup(box);
    group->setExclusive(true);
    const int count = static_cast<int>(items.size());
    const int rows = (count + columns - 1) / columns;
    const int rowHeight = (place.height() - ItemsTop - ItemsBottomMargin) / rows;
    const int columnWidth = (place.width() - 2 * ItemsSideMargin) / columns;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items.at(i), box);
        button->setObjectName(objectName + QStringLiteral("Item") + QString::number(i));
        const int left = ItemsSideMargin + (i / rows) * columnWidth;
        const int top = ItemsTop + (i % rows) * rowHeight + (rowHeight - ItemHeight) / 2;
        button->setGeometry(left, top, columnWidth, ItemHeight);
        group->addButton(button, i);
    }
    return group;
}

void SelectRadioItem(QButtonGroup& group, int id)
{
    if (QAbstractButton* button = group.button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button.
    if (QAbstractButton* checked = group.checkedButton()) {
        group.setExclusive(false);
        checked->setChecked(false);
        group.setExclusive(true);
    }
}
