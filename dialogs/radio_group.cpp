// A captioned group box of exclusive radio buttons laid out in columns.
#include "dialogs/radio_group.h"

#include <algorithm>
#include <vector>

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

// Items fill the columns top to bottom, each as high as its caption needs
// within its row and below the title. A column whose widest caption needs more
// room than its share widens to the right, moving left only where the frame
// stops it.
void PlaceItems(const std::vector<QRadioButton*>& buttons, const QSize& boxSize, const QRect& inner,
                int columns)
{
    const int count = static_cast<int>(buttons.size());
    const int rows = (count + columns - 1) / columns;
    const int rowHeight = (boxSize.height() - ItemsTop - ItemsBottomMargin) / rows;
    const int columnWidth = (boxSize.width() - 2 * ItemsSideMargin) / columns;
    std::vector<int> widest(static_cast<std::size_t>(columns), 0);
    for (int i = 0; i < count; ++i) {
        int& columnWidest = widest[static_cast<std::size_t>(i / rows)];
        columnWidest =
            std::max(columnWidest, buttons[static_cast<std::size_t>(i)]->sizeHint().width());
    }
    for (int i = 0; i < count; ++i) {
        QRadioButton* button = buttons[static_cast<std::size_t>(i)];
        const int column = i / rows;
        const int columnRight = column == columns - 1
                                    ? inner.right() + 1
                                    : ItemsSideMargin + (column + 1) * columnWidth;
        const int width = std::max(columnWidth, std::min(widest[static_cast<std::size_t>(column)],
                                                         columnRight - inner.left()));
        const int left = std::max(
            inner.left(), std::min(ItemsSideMargin + column * columnWidth, columnRight - width));
        const int height = std::min(std::max(ItemHeight, button->sizeHint().height()), rowHeight);
        const int top =
            std::max(inner.top(), ItemsTop + (i % rows) * rowHeight + (rowHeight - height) / 2);
        button->setGeometry(left, top, width, height);
    }
}

} // namespace

QButtonGroup* MakeRadioGroup(QWidget& parent, const QString& objectName, const QString& caption,
                             const QRect& place, const QStringList& items, int columns)
{
    auto* box = new QGroupBox(caption, &parent);
    box->setObjectName(objectName);
    box->setGeometry(place);
    auto* group = new QButtonGroup(box);
    group->setExclusive(true);
    std::vector<QRadioButton*> buttons;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* button = new QRadioButton(items.at(i), box);
        button->setObjectName(objectName + QStringLiteral("Item") + QString::number(i));
        group->addButton(button, i);
        buttons.push_back(button);
    }
    PlaceItems(buttons, place.size(), box->contentsRect(), columns);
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
