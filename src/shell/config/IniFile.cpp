#include "shell/config/IniFile.h"

#include "shell/config/ConfigError.h"
#include "util/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

// Values are handed to SimpleIni as UTF-8 and come back as UTF-8; it needs no converter of its
// own. CSimpleIniA is the variant that compares names without case (the "Case" variants
// compare with case). Debian's header keeps the template bodies behind SI_IMPLEMENTATION; they
// are instantiated here, in the one file that uses them, so nothing depends on how the shared
// library was configured.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <array>

namespace zolt::config {

struct IniFile::Data
{
    // A key written twice reads as its first value, as Windows reads it (hence "multi-key").
    CSimpleIniA ini{true, true, false};
};

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes Windows leaves undefined
// there map to the control characters of the same value, as Windows itself maps them.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.append(value >= 0x80 && value <= 0x9F ? QChar(kCp1252High[value - 0x80])
                                                   : QChar(value));
    }
    return text;
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

IniFile::IniFile() : m_data(std::make_shared<Data>()) {}

IniFile IniFile::load(const QString &path)
{
    IniFile result;
    result.m_path = path;
    QFile file(path);
    if (!file.exists()) {
        result.m_status = Status::Missing;
        return result;
    }
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        result.m_status = Status::Unreadable;
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.m_status = Status::Unreadable;
        return result;
    }
    auto data = std::make_shared<Data>();
    const QByteArray utf8 = decode(bytes).toUtf8();
    if (data->ini.LoadData(utf8.constData(), size_t(utf8.size())) < 0) {
        result.m_status = Status::Unreadable;
        return result;
    }
    result.m_data = std::move(data);
    result.m_status = Status::Loaded;
    return result;
}

QString IniFile::findFile(const QString &folder, const QString &fileName)
{
    // An empty folder would mean the current directory, which is never where we look.
    if (folder.isEmpty() || fileName.isEmpty())
        return QString();
    const QDir dir(folder);
    if (!dir.exists())
        return QString();
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString IniFile::value(const QString &section, const QString &key,
                       const QString &defaultValue) const
{
    const char *found =
        m_data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return found ? QString::fromUtf8(found) : defaultValue;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return m_data->ini.KeyExists(section.toUtf8().constData(), key.toUtf8().constData());
}

QStringList IniFile::keys(const QString &section) const
{
    CSimpleIniA::TNamesDepend names;
    m_data->ini.GetAllKeys(section.toUtf8().constData(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto &name : names)
        result.append(QString::fromUtf8(name.pItem));
    return result;
}

void IniFile::writeValues(const QString &path, const QString &section,
                          const QList<std::pair<QString, QString>> &values)
{
    const auto failure = [&path](const QString &reason) {
        return ConfigError(QStringLiteral("Não foi possível gravar o arquivo \"%1\":\n%2")
                               .arg(QDir::toNativeSeparators(path), reason));
    };
    CSimpleIniA ini{true, true, false};
    ini.SetSpaces(false); // "key=value", as Windows writes it
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            throw failure(existing.errorString());
        const QByteArray utf8 = decode(existing.readAll()).toUtf8();
        if (ini.LoadData(utf8.constData(), size_t(utf8.size())) < 0)
            throw failure(QStringLiteral("conteúdo ilegível"));
    }
    const QByteArray sectionName = section.toUtf8();
    // Forced replacement: in multi-key mode a plain SetValue would add a second value.
    for (const auto &[key, value] : values) {
        ini.SetValue(sectionName.constData(), key.toUtf8().constData(), value.toUtf8().constData(),
                     nullptr, true);
    }
    std::string text;
    if (ini.Save(text) < 0)
        throw failure(QStringLiteral("erro ao montar o conteúdo"));
    try {
        util::AtomicFileWriter::writeFile(path, QByteArray(text.data(), qsizetype(text.size())));
    } catch (const util::FileWriteError &e) {
        throw ConfigError(e.message());
    }
}

} // namespace zolt::config
