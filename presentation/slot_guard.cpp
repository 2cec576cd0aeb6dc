// Showing an error caught in a slot or by the top-level handler.
#include "presentation/slot_guard.h"

#include <exception>

#include <QString>

#include "presentation/modal_prompts.h"

QString CaughtErrorText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

void ShowCaughtError(QWidget* origin)
{
    ModalPrompts().Error(PromptParent(origin), CaughtErrorText());
}
