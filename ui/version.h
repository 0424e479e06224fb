#pragma once
// The program's version, set once in the project and compiled in.

#include <string>

// Major and Minor: the first two numbers of the version a.b.c.d.
unsigned VersionMajor();
unsigned VersionMinor();
bool VersionPreRelease();

// "Major.Minor", followed by " Beta" for a pre-release build (code page 1254 text).
std::string VersionText();
