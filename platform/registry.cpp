// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/registry.h"

#include "platform/cp932.h"
#include "platform/services.h"

#include <QDir>
#include <QtEndian>

#include <pwd.h>
#include <unistd.h>

using platform::RegKey;
using platform::RegValue;

namespace {

// Every key path this class builds starts with this root name, and OpenKey puts it in front of a
// path given from the root.
constexpr char RootName[] = "HKEY_CURRENT_USER";
constexpr char FolderName[] = "TORVA";
constexpr char FileName[] = "HKCU.reg";
// ReadInteger accepts a REG_DWORD of up to this many bytes, and WriteInteger always writes exactly
// this many.
constexpr qsizetype DwordBytes = 4;

// Throws the message as an ERegistryException; currentKey, ReadInteger, ReadString and write
// report their errors this way.
[[noreturn]] void fail(const QString &message)
{
    throw ERegistryException(message.toStdString());
}

} // namespace

namespace platform {

QString defaultRegistryFile()
{
    // XDG_CONFIG_HOME counts only when it is absolute: an unset, empty or relative value falls
    // back to the home folder's .config, e.g. HOME=/home/a gives /home/a/.config/TORVA/HKCU.reg.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config)) {
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) {
            // getpwuid may return null, which leaves home empty and sends the file to the
            // temporary folder.
            if (const passwd *account = getpwuid(getuid()))
                home = QString::fromLocal8Bit(account->pw_dir);
        }
        // The user id in the folder's name gives each user its own folder in the temporary folder.
        config = home.isEmpty() ? QDir::tempPath() + QStringLiteral("/TORVA-%1").arg(getuid())
                                : home + QStringLiteral("/.config");
    }
    // cleanPath removes a doubled slash, as when XDG_CONFIG_HOME ends in '/'.
    return QDir::cleanPath(config + '/' + FolderName + '/' + FileName);
}

} // namespace platform

TRegistry::TRegistry()
    : TRegistry(platform::services().registryFile.isEmpty() ? platform::defaultRegistryFile()
                                                            : platform::services().registryFile)
{
}

TRegistry::TRegistry(const QString &hiveFile) : file_(hiveFile) {}

TRegistry::~TRegistry()
{
    CloseKey();
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    // The new path is worked out before CloseKey clears currentPath_: with
    // "HKEY_CURRENT_USER\Software" open, key "TORVA\" gives "HKEY_CURRENT_USER\Software\TORVA",
    // while "\TORVA" gives "HKEY_CURRENT_USER\TORVA".
    QString path =
        key.startsWith('\\') || currentPath_.isEmpty() ? QString(RootName) : currentPath_;
    QString below = key;
    while (below.startsWith('\\'))
        below.remove(0, 1);
    while (below.endsWith('\\'))
        below.chop(1);
    if (!below.isEmpty())
        path += '\\' + below;
    // The old key is closed, and its writes saved, even when the new key then fails to open.
    CloseKey();
    // A doubled backslash would make an empty key name, as in "\A\\B".
    if (RootKey != HKEY_CURRENT_USER || path.contains(QStringLiteral("\\\\")))
        return false;

    // A missing file opens as an empty hive and a damaged one as far as it was read; only an
    // unreadable file fails.
    platform::HiveFile file = platform::readHiveFile(file_);
    if (file.state == platform::HiveFile::State::Unreadable)
        return false;
    hive_ = std::move(file.hive);
    const QByteArray bytes = platform::toCp932(path);
    if (!hive_.findKey(bytes)) {
        if (!canCreate)
            return false;
        // The new key exists only in this snapshot until CloseKey; created_ makes CloseKey save it
        // even when no value is written.
        hive_.createKey(bytes);
        created_ = true;
    }
    currentPath_ = path;
    return true;
}

void TRegistry::CloseKey()
{
    // lastSaveFailed_ changes only when there was something to save.
    if (!writes_.isEmpty() || created_)
        lastSaveFailed_ = !save();
    writes_.clear();
    created_ = false;
    currentPath_.clear();
    hive_ = {};
}

bool TRegistry::save()
{
    // Read the file again, so that nothing written to it since is lost.
    platform::HiveFile file = platform::readHiveFile(file_);
    if (file.state == platform::HiveFile::State::Unreadable)
        return false;
    // The writes are replayed onto a fresh read of the file in the order they were made, so the
    // last write of a name wins; createKey also brings the key back if another program deleted it
    // in the meantime.
    RegKey &key = file.hive.createKey(platform::toCp932(currentPath_));
    for (const Write &write : writes_)
        key.set(write.name, write.type, write.data);
    return platform::writeHiveFile(file_, file.hive, file.needsBackup);
}

RegKey &TRegistry::currentKey()
{
    // With no key open, or with the path missing from the snapshot, every read and write throws
    // here.
    RegKey *key = currentPath_.isEmpty() ? nullptr : hive_.findKey(platform::toCp932(currentPath_));
    if (!key)
        fail(QStringLiteral("No registry key is open"));
    return *key;
}

const RegValue *TRegistry::find(const QString &name)
{
    return currentKey().find(platform::toCp932(name));
}

int TRegistry::ReadInteger(const QString &name)
{
    const RegValue *value = find(name);
    // A missing, unreadable or over-long value fails before its type is checked; the bytes are
    // joined little-endian, so 01 02 reads as 513 and FF FF FF FF as -1.
    if (!value || value->kind != RegValue::Kind::Data || value->data.size() > DwordBytes)
        fail(QStringLiteral("Failed to get data for '%1'").arg(name));
    if (value->type != platform::REG_DWORD)
        fail(QStringLiteral("Invalid data type for '%1'").arg(name));
    quint32 number = 0;
    for (qsizetype i = 0; i < value->data.size(); ++i)
        number |= quint32(static_cast<unsigned char>(value->data[i])) << (8 * i);
    return static_cast<int>(number);
}

QString TRegistry::ReadString(const QString &name)
{
    const RegValue *value = find(name);
    // Unlike ReadInteger, a missing value is not an error here.
    if (!value)
        return {};
    if (value->kind != RegValue::Kind::Data)
        fail(QStringLiteral("Failed to get data for '%1'").arg(name));
    if (value->type != platform::REG_SZ && value->type != platform::REG_EXPAND_SZ)
        fail(QStringLiteral("Invalid data type for '%1'").arg(name));
    // Data "ab\0cd" reads as "ab"; data without a NUL is taken whole.
    const qsizetype nul = value->data.indexOf('\0');
    return platform::fromCp932(nul < 0 ? value->data : value->data.left(nul));
}

void TRegistry::WriteInteger(const QString &name, int value)
{
    QByteArray data(DwordBytes, '\0');
    // The int's bits are kept, so -1 is written as FF FF FF FF and ReadInteger gives -1 back.
    qToLittleEndian(static_cast<quint32>(value), data.data());
    write(name, platform::REG_DWORD, data);
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    write(name, platform::REG_SZ, platform::toCp932(value));
}

bool TRegistry::ValueExists(const QString &name)
{
    // Checking currentPath_ first makes this return false instead of throwing when no key is open.
    return !currentPath_.isEmpty() && find(name) != nullptr;
}

void TRegistry::write(const QString &name, quint32 type, const QByteArray &data)
{
    RegKey &key = currentKey();
    const QByteArray bytes = platform::toCp932(name);
    // The name is checked after conversion, so a refused name changes nothing and is not recorded.
    if (bytes.contains('\r') || bytes.contains('\n') || bytes.contains('\0'))
        fail(QStringLiteral("Invalid value name '%1'").arg(name));
    // Setting the value in the snapshot lets this object's later reads see it; writes_ keeps it so
    // that save can apply it to the file read anew.
    key.set(bytes, type, data);
    writes_.append({bytes, type, data});
}
