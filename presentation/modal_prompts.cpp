// Qt's own message boxes and save dialog behind the prompts interface.
#include "presentation/modal_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace {

QString BoxTitle()
{
    const QString title = QApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Velumi") : title;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, BoxTitle(), text, QMessageBox::Ok, parent);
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

TModalPrompts& ModalPrompts()
{
    return g_installed != nullptr ? *g_installed : QtPrompts();
}

void SetModalPrompts(TModalPrompts* prompts)
{
    g_installed = prompts;
}
