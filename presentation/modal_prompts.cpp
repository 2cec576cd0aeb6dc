// Qt's own message boxes and save dialog behind the prompts interface.
#include "presentation/modal_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

namespace {

QString BoxTitle()
{
    const QString title = QApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Velumi") : title;
}

bool StaysOnTop(const QWidget* window)
{
    return window != nullptr && window->isVisible() &&
           window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QWidget* ShownStayOnTopWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (StaysOnTop(window)) {
            return window;
        }
    }
    return nullptr;
}

QWidget* ShownMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QWidget* const owner = PromptParent(parent);
    QMessageBox box(icon, BoxTitle(), text, QMessageBox::Ok, owner);
    // A box over a window that stays on top must share its layer to stay above it.
    if (StaysOnTop(owner)) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // File names and store messages may hold '<' or '&'; they are never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

class TQtModalPrompts final : public TModalPrompts {
public:
    void Information(QWidget* parent, const QString& text) override
    {
        ShowBox(parent, QMessageBox::Information, text);
    }

    void Error(QWidget* parent, const QString& text) override
    {
        ShowBox(parent, QMessageBox::Critical, text);
    }

    bool Confirm(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, BoxTitle(), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setDefaultButton(QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    }

    QString SaveFileName(QWidget* parent, const QString& nameFilters,
                         const QString& defaultSuffix) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        const QStringList filters = nameFilters.split(QStringLiteral(";;"));
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(0));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }

    std::optional<int> Integer(QWidget* parent, const QString& title, const QString& label,
                               int value, int minimum, int maximum) override
    {
        bool accepted = false;
        const int number =
            QInputDialog::getInt(parent, title, label, value, minimum, maximum, 1, &accepted);
        return accepted ? std::optional<int>(number) : std::nullopt;
    }
};

TQtModalPrompts& QtPrompts()
{
    static TQtModalPrompts prompts;
    return prompts;
}

TModalPrompts* g_installed = nullptr;

} // namespace

QWidget* PromptParent(QWidget* origin)
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    QWidget* const originWindow = origin != nullptr ? origin->window() : nullptr;
    QWidget* const active = QApplication::activeWindow();
    for (QWidget* candidate : {originWindow, active, ShownStayOnTopWindow()}) {
        if (StaysOnTop(candidate)) {
            return candidate;
        }
    }
    if (originWindow != nullptr) {
        return originWindow;
    }
    return active != nullptr ? active : ShownMainWindow();
}

TModalPrompts& ModalPrompts()
{
    return g_installed != nullptr ? *g_installed : QtPrompts();
}

void SetModalPrompts(TModalPrompts* prompts)
{
    g_installed = prompts;
}
