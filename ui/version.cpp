/*
 * Reads the compiled-in version macros; VersionText joins them, so 2, 5 and a pre-release give
 * "2.5 Beta".
 */
#include "version.h"

unsigned VersionMajor() {
    return TUBIRO_VERSION_MAJOR;
}

unsigned VersionMinor() {
    return TUBIRO_VERSION_MINOR;
}

bool VersionPreRelease() {
    return TUBIRO_VERSION_PRERELEASE != 0;
}

std::string VersionText() {
    return std::to_string(VersionMajor()) + '.' + std::to_string(VersionMinor()) +
           (VersionPreRelease() ? " Beta" : "");
}
