#pragma once
// Numbered data resources and the string table of interface languages.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes of resource n; empty when there is none.
QByteArray ResourceBytes(int n);

// Entry Id of the string table; empty when there is none.
QString StringTableEntry(int Id);

// Makes StringTableEntry read Entries instead of the embedded table (a test can add a
// development language this way); an empty list restores the embedded one.
void OverrideStringTable(const QStringList &Entries);
