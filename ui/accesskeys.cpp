/*
 * Removes and adds the "&" access-key markers of captions. WithoutAccessKey drops an existing
 * marker and turns "&&" back into "&". WithAccessKey puts a new marker before the first letter not
 * yet in Used and records that letter, so captions that share Used get different keys.
 */
#include "accesskeys.h"

QString WithoutAccessKey(const QString &Caption) {
    QString Plain;
    Plain.reserve(Caption.size());
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        // A "&" before a character that is neither letter nor digit, or at the very end, stays as
        // an ordinary character.
        if (Caption[i] == u'&' && i + 1 < Caption.size()) {
            if (Caption[i + 1] == u'&')
                ++i; // "&&" shows one "&"
            else if (Caption[i + 1].isLetterOrNumber())
                continue; // the marker
        }
        Plain += Caption[i];
    }
    return Plain;
}

QString WithAccessKey(const QString &Plain, QString &Used) {
    QString Result;
    Result.reserve(Plain.size() + 2);
    bool Chosen = false;
    for (const QChar c : Plain) {
        if (c == u'&') {
            Result += QStringLiteral("&&");
            continue;
        }
        // Used holds lower-case letters. If "Open" and then "Options" share it, the first becomes
        // "&Open" and the second "O&ptions".
        if (!Chosen && c.isLetter() && !Used.contains(c, Qt::CaseInsensitive)) {
            Used += c.toLower();
            Result += u'&';
            Chosen = true;
        }
        Result += c;
    }
    return Result;
}
