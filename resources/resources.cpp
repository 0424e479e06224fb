#include "resources/resources.h"

#include <QFile>
#include <QString>

namespace Resources {

namespace {

std::string ReadAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string Data(int number) {
    return ReadAll(QStringLiteral(":/rcdata/") + QString::number(number));
}

std::vector<std::u16string> StringTable() {
    const std::string text = ReadAll(QStringLiteral(":/strings"));
    const QStringList lines =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split(u'\n');
    std::vector<std::u16string> entries;
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        entries.emplace_back(reinterpret_cast<const char16_t *>(line.utf16()),
                             static_cast<std::size_t>(line.size()));
    }
    // The final line break of the file does not start another entry.
    if (!entries.empty() && entries.back().empty())
        entries.pop_back();
    return entries;
}

} // namespace Resources
