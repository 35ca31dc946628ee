// Column numbers in foreign logbooks, whose description names each field's place in the field
// block (DBBlock, 52 entries).
#pragma once

#include "platform/rtl/types.h"
#include "storage/project/project_records.h"
#include "tables/qso/qso_fremdindex.h"

// Caption: the name of field-block entry (GlobCNr2FeldindexFremd when `adif`, else the number
// itself), translated and padded (flag 8) or capitalised (flag 1) when shorter than its width.
String GlobCNr2FeldnameFremd(const TLZuvuzev& ll, int GlobCNr, Byte e, bool adif);

// Target format of field-block entry `index` (1 to 52); empty outside.
String ZielFormatFremd(const TLZuvuzev& ll, int index, bool platzhalter);
