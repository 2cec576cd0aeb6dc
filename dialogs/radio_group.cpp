// A captioned group box of exclusive radio buttons laid out in columns.
#include "dialogs/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace {

constexpr int ItemsSideMargin = 2;
constexpr int ItemsGap = 8;
constexpr int ItemsBottomMargin = 2;

} // namespace

QButtonGroup* MakeRadioGroup(QWidget& parent, const QString& objectName, const QString& caption,
                             const QStringList& items, int columns)
{
    auto* box = new QGroupBox(caption, &parent);
    box->setObjectName(objectName);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(ItemsSideMargin, 0, ItemsSideMargin, ItemsBottomMargin);
    grid->setHorizontalSpacing(ItemsGap);
    grid->setVerticalSpacing(0);
    auto* group = new QButtonGroup(box);
    group->setExclusive(true);
    const int count = static_cast<int>(items.size());
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items.at(i), box);
        button->setObjectName(objectName + QStringLiteral("Item") + QString::number(i));
        group->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    return group;
}

QGroupBox& RadioGroupBox(const QButtonGroup& group)
{
    return *static_cast<QGroupBox*>(group.parent());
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
