#include "file_checks.h"

#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>

#include <QDir>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnvale {

#ifdef _WIN32

namespace {

std::wstring Wide(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

// The system's full form of the path: a reserved device name in any folder
// and with any extension comes back as \\.\NAME, as a pipe already is.
std::wstring FullPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full;
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
  return text.compare(0, wcslen(prefix), prefix) == 0;
}

}  // namespace

bool IsSpecialFile(const QString& path) {
  const std::wstring full = FullPath(Wide(path));
  // The device namespace (\\.\NUL, \\.\pipe\NAME, \\.\COM1) holds no
  // regular files; \\?\ is only the long form of a drive or share path.
  if (StartsWith(full, L"\\\\.\\") || StartsWith(full, L"\\??\\")) return true;
  if (StartsWith(full, L"\\\\?\\") && !StartsWith(full, L"\\\\?\\UNC\\") &&
      !(full.size() > 6 && full[5] == L':'))
    return true;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(full.c_str(), GetFileExInfoStandard, &data)) return false;
  return (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0;
}

// The read-only attribute and _access say nothing of a folder's access list
// (C:\Program Files refuses a normal user whatever they say), so the answer
// is a file made there and gone again at once.
bool IsWritableFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  // Named by process and time, not by a random number: Windows' random
  // source would load three more libraries at start.
  const QString probe = QStringLiteral("%1/.tarnvale-%2-%3.tmp")
                            .arg(folder)
                            .arg(GetCurrentProcessId())
                            .arg(GetTickCount64());
  const HANDLE file = CreateFileW(
      Wide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
      FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

#else

bool IsSpecialFile(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool IsWritableFolder(const QString& folder) {
  return QFileInfo(folder).isDir() && ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

#endif

}  // namespace tarnvale
