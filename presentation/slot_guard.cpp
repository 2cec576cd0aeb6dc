// Showing an error caught in a slot or by the top-level handler.
#include "presentation/slot_guard.h"

#include <exception>

#include <QString>

#include "presentation/modal_prompts.h"

void ShowCaughtError(QWidget* origin)
{
    QWidget* const parent = PromptParent(origin);
    try {
        throw;
    } catch (const std::exception& error) {
        ModalPrompts().Error(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        ModalPrompts().Error(parent, QStringLiteral("An unexpected error occurred."));
    }
}
