#pragma once
// Window texts that the interface language files do not hold: the first start's hint and
// the Quit item, by interface language code ("TR", "SE", "NL", "DE", "FR"; English for any
// other, development languages too).

#include <QString>

#include <string>

QString StartHint(const std::string &Code);
QString QuitCaption(const std::string &Code);
