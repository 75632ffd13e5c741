#pragma once

#include <QString>

namespace tarnvale {

// The path names something that is there and is no regular file: a FIFO, a
// socket, a device, a folder; on Windows also a reserved device name (NUL,
// CON, COM1, with any extension or folder) and a named pipe. Opening one can
// block for ever or read without end.
bool IsSpecialFile(const QString& path);

// A new file could be made in the folder by this user now.
bool IsWritableFolder(const QString& folder);

}  // namespace tarnvale
