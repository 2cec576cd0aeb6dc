// Showing an error caught in a slot or by the top-level handler.
#include "presentation/slot_guard.h"

#include <exception>

#include <QCoreApplication>
#include <QString>

#include "presentation/core_texts.h"
#include "presentation/modal_prompts.h"

QString CaughtErrorText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return CoreText(error.what());
    } catch (...) {
        return QCoreApplication::translate("CoreText", "An unexpected error occurred.");
    }
}

void ShowCaughtError(QWidget* origin)
{
    ModalPrompts().Error(PromptParent(origin), CaughtErrorText());
}
