/*
 * Builds one malformed settings file from a sound file of a randomly picked database type by
 * applying one to three randomly picked mutations in turn, each working on the previous one's
 * output. All mutations share one signature, so they sit in one table, and the one generator
 * decides both which mutation runs and how it changes the bytes. The same seed therefore gives the
 * same sequence of files.
 */
#include "ConfigMutations.h"

#include <QList>
#include <QString>
#include <QStringEncoder>

#include <iterator>

namespace {

using Mutation = QByteArray (*)(QByteArray, QRandomGenerator &);

// Sound files of each type; the server ones name a port nothing listens on,
// so that their connections are refused at once.
const QList<QByteArray> &soundFiles()
{
    static const QList<QByteArray> files{
        "[DB_Type]\r\nDataType=SQLite\r\n[SQLite]\r\nPath=Data/Tovix.db\r\n",
        "[DB_Type]\r\nDataType=PostgreSQL\r\n[PostgreSQL]\r\nServerIp=127.0.0.1\r\nPort=1\r\nDataBase=tovix\r\n"
        "UserName=tovix\r\nPassWord=RZ\r\n",
        "[DB_Type]\r\nDataType=SQL Server\r\n[SQL Server]\r\nServerIp=127.0.0.1,1\r\nDataBase=TOVIX\r\nUserName=sa\r\n"
        "PassWord=RZ\r\n",
        "[DB_Type]\r\nDataType=Access\r\n[Access]\r\nPath=Data\\Tovix.mdb\r\n",
    };
    return files;
}

// Draws uniformly from 0 to bound-1. A bound of zero or less gives 0 without a draw, so mutations
// working on an empty file still get a usable index.
int below(QRandomGenerator &random, qsizetype bound)
{
    return bound <= 0 ? 0 : int(random.bounded(quint32(bound)));
}

QByteArray randomBytes(QByteArray, QRandomGenerator &random)
{
    // The input is ignored: the result is 0 to 1999 bytes of random values.
    QByteArray bytes(below(random, 2000), Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256u));
    return bytes;
}

QByteArray cutShort(QByteArray file, QRandomGenerator &random)
{
    // Keeps 0 to size-1 bytes, so a non-empty file always loses at least its last byte.
    return file.left(below(random, file.size()));
}

QByteArray flipBits(QByteArray file, QRandomGenerator &random)
{
    // Flips 1 to 10 single bits. It stops once the file is empty, because no byte could then be
    // indexed.
    for (int flips = 1 + below(random, 10); flips > 0 && !file.isEmpty(); --flips)
        file[below(random, file.size())] ^= char(1 << below(random, 8));
    return file;
}

QByteArray insertNuls(QByteArray file, QRandomGenerator &random)
{
    // Positions run up to size inclusive, so a NUL can also land after the last byte.
    for (int nuls = 1 + below(random, 5); nuls > 0; --nuls)
        file.insert(below(random, file.size() + 1), '\0');
    return file;
}

QByteArray overlongValue(QByteArray file, QRandomGenerator &random)
{
    // Looks for an '=' from a random offset. If none follows, 5000 to 64999 'x' bytes are appended
    // instead; otherwise one repeated letter is inserted right after it.
    const int equals = file.indexOf('=', below(random, file.size()));
    if (equals < 0)
        return file + QByteArray(5000 + below(random, 60000), 'x');
    return file.insert(equals + 1, QByteArray(5000 + below(random, 60000), char('A' + below(random, 26))));
}

QByteArray otherEncoding(QByteArray file, QRandomGenerator &random)
{
    // Read as Latin-1 so that each byte keeps its value as one character. The added Chinese line
    // makes the chosen encoding change the bytes.
    const QString text = QString::fromLatin1(file) + QStringLiteral("备注=货运部\r\n");
    switch (below(random, 3)) {
    case 0: return "\xEF\xBB\xBF" + text.toUtf8();
    case 1: {
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return utf16.encode(text);
    }
    default: return file + "\xFF\xFE\x81\x30\xC0\xAF\r\n";
    }
}

QByteArray misspeltType(QByteArray file, QRandomGenerator &random)
{
    const int start = file.indexOf("DataType=");
    if (start < 0)
        return file;
    // 9 is the length of "DataType=", so the value starts right after the sign.
    const int valueStart = start + 9;
    int valueEnd = file.indexOf('\r', valueStart);
    // With no carriage return after it, the value runs to the end of the file.
    if (valueEnd < 0)
        valueEnd = int(file.size());
    QByteArray type = file.mid(valueStart, valueEnd - valueStart);
    switch (below(random, 5)) {
    case 0: type = type.toLower(); break;
    case 1: type = type.toUpper(); break;
    case 2: type.remove(below(random, type.size()), 1); break;
    case 3: type.insert(below(random, type.size() + 1), char('a' + below(random, 26))); break;
    default: type += "\t "; break;
    }
    return file.replace(valueStart, valueEnd - valueStart, type);
}

} // namespace

QByteArray MalformedConfig(QRandomGenerator &random)
{
    static const Mutation mutations[] = {randomBytes,   cutShort,      flipBits,    insertNuls,
                                         overlongValue, otherEncoding, misspeltType};
    // The starting file is re-picked on every call, so the mutations pile up only within one call.
    QByteArray file = soundFiles().at(below(random, soundFiles().size()));
    for (int rounds = 1 + below(random, 3); rounds > 0; --rounds)
        file = mutations[below(random, std::size(mutations))](file, random);
    return file;
}
