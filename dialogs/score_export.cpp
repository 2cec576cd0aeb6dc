// Writing the exported score lines to a file, all or nothing.
#include "dialogs/score_export.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace {

[[noreturn]] void ThrowCannotCreate(const QString& fullName, const QString& reason)
{
    const QString text = QCoreApplication::translate("TScoresForm", "Cannot create file \"%1\". %2")
                             .arg(fullName, reason);
    throw std::runtime_error(text.toStdString());
}

// Replacing a device, pipe or socket by a regular file would break whatever
// uses it, and writing into one could block or go nowhere. Links are followed,
// so a link to a regular file writes that file. Folders keep the save file's
// own reason.
void RefuseSpecialFile(const QString& fullName)
{
    struct stat status {};
    if (::stat(QFile::encodeName(fullName).constData(), &status) != 0) {
        return;
    }
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        ThrowCannotCreate(fullName,
                          QCoreApplication::translate("TScoresForm", "It is not a regular file."));
    }
}

// Errors of the write reach us only unbuffered; the sync catches what the
// file system reports late.
QString WriteFailure(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size()) {
        return file.errorString();
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return {};
}

} // namespace

void SaveExportFile(const QString& fullName, const QByteArray& bytes)
{
    RefuseSpecialFile(fullName);
    QSaveFile file(fullName);
    // A folder that takes no temporary file still lets a writable file be
    // written in place, then without the all-or-nothing guarantee.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ThrowCannotCreate(fullName, file.errorString());
    }
    const QString reason = WriteFailure(file, bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        file.commit();
        ThrowCannotCreate(fullName, reason);
    }
    if (!file.commit()) {
        ThrowCannotCreate(fullName, file.errorString());
    }
}
