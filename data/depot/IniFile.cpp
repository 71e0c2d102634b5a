#include "IniFile.h"

#include "Gbk.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

struct IniLines {
    QStringList lines;
    QString lineBreak = QStringLiteral("\r\n");
};

IniLines readLines(const QString &path)
{
    IniLines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QString text = FromGbk(file.readAll());
    if (!text.contains(QLatin1String("\r\n")) && text.contains(QLatin1Char('\n')))
        result.lineBreak = QStringLiteral("\n");
    result.lines = text.split(QLatin1Char('\n'));
    for (QString &line : result.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!result.lines.isEmpty() && result.lines.constLast().isEmpty())
        result.lines.removeLast();
    return result;
}

// Whether line is a "[name]" section header; name receives the section name.
bool isSectionLine(const QString &line, QString *name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    const int close = trimmed.indexOf(QLatin1Char(']'));
    *name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
    return true;
}

bool isKeyLine(const QString &line, const QString &key)
{
    const int equals = line.indexOf(QLatin1Char('='));
    return equals >= 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// Index range [first, end) of the lines that belong to the first section
// named section, or first = -1 when there is none.
std::pair<int, int> sectionBody(const QStringList &lines, const QString &section)
{
    int first = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (!isSectionLine(lines.at(i), &name))
            continue;
        if (first >= 0)
            return {first, i};
        if (sameName(name, section))
            first = i + 1;
    }
    return {first, int(lines.size())};
}

// Replaces the value of the entry's key in place, or adds the key at the end
// of its section, or adds the section at the end.
void setValue(QStringList &lines, const IniFile::IniEntry &entry)
{
    const QString line = entry.key + QLatin1Char('=') + entry.value;
    const auto [first, end] = sectionBody(lines, entry.section);
    if (first < 0) {
        lines << QLatin1Char('[') + entry.section + QLatin1Char(']') << line;
        return;
    }
    int lastContent = first - 1;
    for (int i = first; i < end; ++i) {
        if (isKeyLine(lines.at(i), entry.key)) {
            const QString &old = lines.at(i);
            lines[i] = old.left(old.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + entry.value;
            return;
        }
        if (!lines.at(i).trimmed().isEmpty())
            lastContent = i;
    }
    lines.insert(lastContent + 1, line);
}

} // namespace

namespace IniFile {

QString ReadString(const QString &path, const QString &section, const QString &key, int bufferSize)
{
    const QStringList lines = readLines(path).lines;
    const auto [first, end] = sectionBody(lines, section);
    if (first < 0)
        return {};
    for (int i = first; i < end; ++i) {
        const QString &line = lines.at(i);
        if (isKeyLine(line, key))
            return unquoted(line.mid(line.indexOf(QLatin1Char('=')) + 1)).left(qMax(0, bufferSize - 1));
    }
    return {};
}

bool WriteString(const QString &path, const QString &section, const QString &key, const QString &value)
{
    return WriteStrings(path, {{section, key, value}});
}

bool WriteStrings(const QString &path, const QList<IniEntry> &entries)
{
    IniLines file = readLines(path);
    for (const IniEntry &entry : entries)
        setValue(file.lines, entry);
    const QByteArray bytes = ToGbk(file.lines.join(file.lineBreak) + file.lineBreak);
    // Unbuffered, so that a full disk shows in write()'s count here and not
    // in a flush that commit() would overlook, putting a cut file in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (out.write(bytes) != bytes.size() || !out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace IniFile
