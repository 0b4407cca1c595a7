// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records file as the game finds it on disk, whatever it holds: parsing
// must not crash, what is read must be written back so that it reads the
// same, and the game's own save must always leave its whole table readable.
#include "platform/regfile.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The same key the game's record table lives under, so the reads and the save below touch the
// values the game itself uses.
const QString RecordKey = QStringLiteral("\\Software\\Marrowind\\TORVA\\CurrentVersion");
// Slots 0 to 2 are the lengths and 3 to 5 the sexes; saveAndReadBack relies on this order when it
// pairs them with StringValues. The last name is read but never saved.
const char *const IntegerValues[] = {"Mts0", "Mts1", "Mts2", "ESU", "II", "EKKUSU", "uwf"};
// Slots 0 to 2 are the names and 3 to 5 the dates, in the same rank order as IntegerValues; the
// trailing entry is read like the others.
const char *const StringValues[] = {"Name0", "Name1", "Name2", "Td0", "Td1", "Td2", ""};

// Aborting, rather than returning, makes the fuzzer keep the input that led here as a crash.
[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "FAULT: %s\n", what);
    std::abort();
}

// Every field must match, so a round trip that keeps a value's data but changes its kind, type or
// lines still counts as a difference.
bool sameValue(const platform::RegValue &a, const platform::RegValue &b)
{
    return a.kind == b.kind && a.name == b.name && a.type == b.type && a.data == b.data &&
           a.lines == b.lines;
}

// Keys and their values are compared in order, so a hive that holds the same keys in another order
// reads as different.
bool sameHive(const platform::RegHive &a, const platform::RegHive &b)
{
    if (a.keys.size() != b.keys.size())
        return false;
    for (qsizetype k = 0; k < a.keys.size(); ++k) {
        const platform::RegKey &x = a.keys[k];
        const platform::RegKey &y = b.keys[k];
        if (x.path != y.path || x.values.size() != y.values.size())
            return false;
        for (qsizetype v = 0; v < x.values.size(); ++v) {
            if (!sameValue(x.values[v], y.values[v]))
                return false;
        }
    }
    return true;
}

QString hiveFile()
{
    // Static, so one folder serves every input of the process and is removed with it; /dev/shm is
    // preferred when present, which keeps the constant rewriting in memory.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/torva-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/torva-fuzz-XXXXXX"));
    return folder.filePath(QStringLiteral("HKCU.reg"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Removes any backup beside the file, so each input meets the registry code with only its own
    // bytes on disk.
    QFile::remove(path + QStringLiteral(".bak"));
    QFile file(path);
    // A failed open or a short write aborts, since the checks that follow would otherwise run on a
    // file that does not hold the input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fault("cannot write the input file");
}

// What the game's load does: every value it reads, each failure caught.
void readAsTheGameDoes(const QString &path)
{
    TRegistry registry(path);
    // A file without the key ends the load quietly, as it does for the game; the save still runs
    // afterwards.
    if (!registry.OpenKey(RecordKey, false))
        return;
    // Each read has its own try, so one missing or mistyped value does not skip the rest; an
    // exception of any other type is not caught and ends the run as a crash.
    for (const char *name : IntegerValues) {
        try {
            (void)registry.ReadInteger(QString::fromLatin1(name));
        } catch (const ERegistryException &) {
        }
    }
    for (const char *name : StringValues) {
        try {
            (void)registry.ReadString(QString::fromLatin1(name));
        } catch (const ERegistryException &) {
        }
    }
}

// What the game's save does, then what the next load must find.
void saveAndReadBack(const QString &path)
{
    // Non-Latin characters together with a backslash, a double quote and a percent sign, which the
    // save must store and the load must give back unchanged.
    const QString name = QStringLiteral("ﾄﾙｳﾞｧ\\\"%");
    const QString date = QStringLiteral("2001/03/05 09:07:03");
    {
        TRegistry registry(path);
        if (!registry.OpenKey(RecordKey, true))
            fault("the save could not open the key");
        // The values differ from rank to rank: i = 0 writes Mts0 = 16001 and ESU = 1, i = 2 writes
        // Mts2 = 15999 and EKKUSU = 3, so swapped or lost slots show up in the check below.
        for (int i = 0; i < 3; ++i) {
            registry.WriteInteger(QString::fromLatin1(IntegerValues[i]), 16001 - i);
            registry.WriteString(QString::fromLatin1(StringValues[i]), name);
            registry.WriteString(QString::fromLatin1(StringValues[3 + i]), date);
            registry.WriteInteger(QString::fromLatin1(IntegerValues[3 + i]), i + 1);
        }
        // The check comes after CloseKey, and the block's end destroys this registry before a
        // fresh one opens the same file.
        registry.CloseKey();
        if (registry.lastSaveFailed())
            fault("the save failed");
    }
    // A new registry has to read what the save left on disk, not the values kept from the writes.
    TRegistry registry(path);
    if (!registry.OpenKey(RecordKey, false))
        fault("the saved key is missing");
    for (int i = 0; i < 3; ++i) {
        // These reads are outside any try, so a value that is missing or of the wrong type ends
        // the run as well.
        if (registry.ReadInteger(QString::fromLatin1(IntegerValues[i])) != 16001 - i ||
            registry.ReadString(QString::fromLatin1(StringValues[i])) != name ||
            registry.ReadString(QString::fromLatin1(StringValues[3 + i])) != date ||
            registry.ReadInteger(QString::fromLatin1(IntegerValues[3 + i])) != i + 1)
            fault("the saved table does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // Any bytes must parse; written must then parse undamaged, compare equal field by field and
    // serialise to the very same bytes, so one round of writing reaches a fixed point.
    const platform::RegHive hive = platform::RegHive::parse(input);
    const QByteArray written = hive.serialise();
    const platform::RegHive again = platform::RegHive::parse(written);
    if (again.damaged)
        fault("what was written reads as damaged");
    if (!sameHive(hive, again))
        fault("what was written reads differently");
    if (again.serialise() != written)
        fault("writing is not stable");

    const QString path = hiveFile();
    // The raw input, not its rewritten form, is what the game's load and save then meet.
    writeFile(path, input);
    readAsTheGameDoes(path);
    saveAndReadBack(path);
    return 0;
}
