// Writing the exported score lines to a file, all or nothing.
#pragma once

class QByteArray;
class QString;

// Replaces the file's contents with bytes atomically. Throws
// std::runtime_error "Cannot create file "<name>". <reason>" on failure,
// leaving any earlier file of that name as it was.
void SaveExportFile(const QString& fullName, const QByteArray& bytes);
