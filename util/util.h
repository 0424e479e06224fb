#pragma once
// The unit Util: text routines shared by the windows and the command-line tool.

#include "util/pattern.h"
#include "util/rtf.h"
#include "util/sections.h"
#include "util/sentences.h"
#include "util/textresources.h"
#include "util/utf8.h"
