// Qt's own message boxes and save dialog behind the prompts interface.
#include "presentation/modal_prompts.h"

#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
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

// No one reads a prompt and answers it this soon after it takes the keyboard.
constexpr qint64 TypedAheadMs = 300;

bool IsAnswerKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Space;
}

// While it lives, the keys that answer a prompt count only when pressed
// afresh after the player could have read it: not when typed ahead, already
// on their way as the prompt took the keyboard (a press meant for the board,
// an Enter meant for the prompt before), and not the repeats of a key held
// down. X repeats a held key as a release and a press at the same time, and
// Qt does not always flag that press as a repeat, so the pair is recognised
// here too.
class TAnswerKeyFilter final : public QObject {
public:
    explicit TAnswerKeyFilter(const QWidget& prompt) : m_prompt(prompt)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TAnswerKeyFilter() override { QCoreApplication::instance()->removeEventFilter(this); }
    TAnswerKeyFilter(const TAnswerKeyFilter&) = delete;
    TAnswerKeyFilter& operator=(const TAnswerKeyFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_prompt && event->type() == QEvent::WindowActivate &&
            !m_active.isValid()) {
            m_active.start();
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr || widget->window() != &m_prompt) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) {
            m_lastRelease = {key->key(), key->timestamp()};
            return false;
        }
        const bool repeated =
            key->isAutoRepeat() || m_lastRelease == std::pair{key->key(), key->timestamp()};
        const bool typedAhead = !m_active.isValid() || m_active.elapsed() < TypedAheadMs;
        return (repeated || typedAhead) && IsAnswerKey(key->key());
    }

private:
    const QWidget& m_prompt;
    QElapsedTimer m_active;
    std::pair<int, quint64> m_lastRelease{Qt::Key_unknown, 0};
};

// Every prompt waits for its answer here.
int ExecPrompt(QDialog& prompt)
{
    const TAnswerKeyFilter filter(prompt);
    return prompt.exec();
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
    ExecPrompt(box);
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
        return ExecPrompt(box) == QMessageBox::Yes;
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
        if (ExecPrompt(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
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
        if (ExecPrompt(dialog) != QDialog::Accepted) {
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
