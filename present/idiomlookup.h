#pragma once
// The reverse lookup of an idiom whose noun takes the person: the dictionary holds saçını
// taramak and canı istemek, the table shows saçımı taradım and canım istedi. The lookup
// proper finds only the third person's noun; this finds the others.

#include "lookup/lookup_dictionary.h"
#include "lookup/lookup_hit.h"
#include "present/verbuse.h"

#include <string>
#include <vector>

namespace Present {

// The readings of Typed (code page 1254, as typed) as a form the table shows for an idiom
// with another person than the third singular: the idiom's stem as the dictionary writes it,
// the request and the person of the table's cell. Each is checked by building the cell's form.
std::vector<TLookupHit> IdiomReadings(const std::string &Typed, const TLookupDictionary &Stems,
                                      const TVerbUses &Uses);

} // namespace Present
