#pragma once
// Access keys ("&" before a letter) chosen from the captions themselves, so that every
// interface language gets them without its texts marking them.

#include <QString>

// Caption without its access key marker; "&&" becomes "&".
QString WithoutAccessKey(const QString &Caption);

// Plain (a caption without marker) with "&" before its first letter that is not in Used,
// compared without regard to case; that letter is added to Used. Without such a letter the
// caption gets no access key. A "&" of the text itself is doubled so that it shows.
QString WithAccessKey(const QString &Plain, QString &Used);
