#include "resourcedata.h"

#include "resources/resources.h"

namespace {
QStringList &Overridden() {
    static QStringList Entries;
    return Entries;
}
} // namespace

QByteArray ResourceBytes(int n) {
    const std::string Bytes = Resources::Data(n);
    return QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

QString StringTableEntry(int Id) {
    if (!Overridden().isEmpty())
        return Overridden().value(Id);
    static const std::vector<std::u16string> Table = Resources::StringTable();
    if (Id < 0 || Id >= static_cast<int>(Table.size()))
        return {};
    return QString::fromStdU16String(Table[Id]);
}

void OverrideStringTable(const QStringList &Entries) {
    Overridden() = Entries;
}
