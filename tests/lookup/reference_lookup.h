#pragma once
// The reverse lookup without any shortcut, for tests: every split, every request and person
// of the walk, all eight passive/voice combinations, one engine call each. ReverseLookup
// must agree with it hit for hit and in the same order.

#include "lookup/reverse_lookup.h"

#include <string>

TLookupResult ReferenceReverseLookup(const std::string &Typed, const std::string &LookupDictionary);
