#pragma once

#include "core/registry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class RegistryBackend;

// The registry-editor file format: reading it (the stand-in registry's own
// file, imported backups) and writing its pieces.
namespace RegFile {

// Limits the registry itself sets; a file beyond them is refused.
constexpr int maxKeyNameLength = 255;
constexpr int maxValueNameLength = 16383;
constexpr int maxKeyDepth = 512;
// The largest registry file read: the stand-in registry's own file and an
// imported one (a 200,000-key registry takes about 60 MB).
constexpr qint64 maxFileBytes = qint64(512) * 1024 * 1024;

// Reads a whole registry file: only a regular file of at most maxFileBytes,
// so a device, a FIFO or a folder can neither hang nor exhaust the reader.
// False with a short reason otherwise.
bool readFile(const QString& filePath, QByteArray* bytes, QString* error);
// The same file read as text (see decode()). *errorLine is 1 when the bytes
// are no text, 0 when the file cannot be read.
bool readFile(const QString& filePath, QString* text, QString* error, int* errorLine);
// An error of readFile() or parse() in the user's language.
QString errorText(const QString& error);

QString headerLine(); // "Windows Registry Editor Version 5.00"

struct Operation
{
    enum Kind { CreateKey, DeleteKey, SetValue, DeleteValue };
    Kind kind = CreateKey;
    RegistryHive hive = RegistryHive::CurrentUser;
    QString path;        // key path below the hive
    RegistryValue value; // SetValue: the value; DeleteValue: its name
    int line = 0;        // where it starts in the file, from 1
    // Its lines in the text, line ends included: [textBegin, textEnd).
    qsizetype textBegin = 0;
    qsizetype textEnd = 0;
    // With read(markExact): the lines are exactly what keyLine() (the hive
    // by its long name) or valueLine() writes, each ended by CR LF.
    bool exact = false;
    // With read(skipExactData): an exact string value whose data was not
    // read; its lines hold it.
    bool dataLeftOut = false;
};

struct Document
{
    QList<Operation> operations;
    QString error; // empty when the file was read completely
    int errorLine = 0;

    bool ok() const { return error.isEmpty(); }
};

// Reads a file's bytes: UTF-16 with a byte-order mark, or UTF-8.
Document parse(const QByteArray& bytes);
Document parse(const QString& text);

// A file's bytes as text (see parse()); false with the reason otherwise.
bool decode(const QByteArray& bytes, QString* text, QString* error);
// Reads the text, handing each operation to the handler as soon as it is
// read, in file order. Stops at the first malformed line, or when the
// handler returns false having set its reason; false then, with the reason
// and the line. With markExact, while *skipExactData is true (the handler
// may change it between operations), exact string values come without
// their data.
using Handler = std::function<bool(const Operation& operation, QString* error)>;
bool read(const QString& text, const Handler& handler, bool markExact, QString* error, int* errorLine,
          const bool* skipExactData = nullptr);

// Applies the operations in order. A key or value to delete that is already
// gone counts as done. Goes on after a failure; reports the first.
bool apply(const Document& document, RegistryBackend& target, QString* error = nullptr, int* errorLine = nullptr);

// Splits a key path into its names; false for an empty name, a name longer
// than the registry allows, a line break inside one, or too deep a path. The
// empty path is the hive itself, with no names.
bool splitKeyPath(const QString& path, QStringList* names);
// Whether the path would split, and into how many names.
bool validKeyPath(QStringView path, int* depth);
// Steps through a key path's names: *from is where the next one starts (0
// at first); false when none is left. Empty names are handed over as well.
bool nextKeyName(QStringView path, qsizetype* from, QStringView* name);

// Pieces of the file text. Lines end in CR LF.
QString escape(const QString& text);
QString keyLine(RegistryHive hive, const QString& path); // "[HKEY_...\path]"
QString keyLine(const QString& hiveName, const QString& path);
// One value line, name part and data part; long hex data continues on
// further lines. Data the short forms cannot carry exactly (a string without
// its NUL, with a line break or a NUL inside; a DWORD of other than four
// bytes) is written in the hex(N) form of its type, so nothing is lost.
QString valueLine(const RegistryValue& value);
// The hex byte list after the colon, wrapped.
QString hexBytes(const QByteArray& data);

// UTF-16LE with a byte-order mark.
QByteArray encode(const QString& text);
// The text's UTF-16LE bytes, without a byte-order mark, added to out.
void appendEncoded(QByteArray* out, const QString& text);

} // namespace RegFile
