// Writing the exported score lines to a file, all or nothing.
#pragma once

class QByteArray;
class QString;

// Replaces the file's contents with bytes atomically. A link is followed to
// its file; a device, pipe or socket is refused. Throws std::runtime_error
// "Cannot create file "<name>". <reason>" on failure, leaving any earlier file
// of that name as it was. A writable file in a folder that takes no temporary
// file is written in place instead, and may then be left part-written.
void SaveExportFile(const QString& fullName, const QByteArray& bytes);
