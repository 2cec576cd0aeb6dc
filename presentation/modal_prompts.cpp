// Qt's own message boxes and save dialog behind the prompts interface.
#include "presentation/modal_prompts.h"

#include "presentation/answer_key_filter.h"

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

// Every prompt waits for its answer here, and takes only a fresh answer.
int ExecPrompt(QDialog& prompt, TPromptInput input = TPromptInput::Key)
{
    const TAnswerKeyFilter filter(prompt, input);
    return prompt.exec();
}

// Shows a box above every window of the program and returns the button pressed.
int ExecBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QWidget* const owner = PromptParent(parent);
    QMessageBox box(icon, BoxTitle(), text, buttons, owner);
    // A box over a window that stays on top must share its layer to stay above it.
    if (StaysOnTop(owner)) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    // File names and store messages may hold '<' or '&'; they are never markup.
    box.setTextFormat(Qt::PlainText);
    return ExecPrompt(box);
}

class TQtModalPrompts final : public TModalPrompts {
public:
    void Information(QWidget* parent, const QString& text) override
    {
        ExecBox(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::NoButton);
    }

    void Error(QWidget* parent, const QString& text) override
    {
        ExecBox(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::NoButton);
    }

    bool Confirm(QWidget* parent, const QString& text) override
    {
        return ExecBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No) == QMessageBox::Yes;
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
        if (ExecPrompt(dialog, TPromptInput::Text) != QDialog::Accepted ||
            dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }

    std::optional<int> Integer(QWidget* parent, const QString& title, const QString& label,
                               int value, int minimum, int maximum) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setInputMode(QInputDialog::IntInput);
        dialog.setIntRange(minimum, maximum);
        dialog.setIntValue(value);
        dialog.setIntStep(1);
        if (ExecPrompt(dialog, TPromptInput::Text) != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.intValue();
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
