// Writing the exported score lines to a file, all or nothing.
#include "dialogs/score_export.h"

#include <stdexcept>

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace {

[[noreturn]] void ThrowCannotCreate(const QString& fullName, const QString& reason)
{
    const QString text = QStringLiteral("Cannot create file \"%1\". %2").arg(fullName, reason);
    throw std::runtime_error(text.toStdString());
}

} // namespace

void SaveExportFile(const QString& fullName, const QByteArray& bytes)
{
    QSaveFile file(fullName);
    if (!file.open(QIODevice::WriteOnly)) {
        ThrowCannotCreate(fullName, file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        ThrowCannotCreate(fullName, reason);
    }
    if (!file.commit()) {
        ThrowCannotCreate(fullName, file.errorString());
    }
}
