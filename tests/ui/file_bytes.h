#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace tarnvale {

// A file's bytes, or a marker no saved list can hold when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Where the file dialogs start when the program's folder is not for saves.
inline QString DocumentsOrHome() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return (QFileInfo(documents).isDir() ? documents : QDir::homePath()) + QStringLiteral("/");
}

// Where the window's file dialogs start: on Windows in the documents, on
// Linux in the test program's own folder, which may be written.
inline QString DialogStartFolder() {
#ifdef _WIN32
  return DocumentsOrHome();
#else
  return QCoreApplication::applicationDirPath() + '/';
#endif
}

}  // namespace tarnvale
