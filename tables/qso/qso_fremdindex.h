// Field indexes of foreign logbooks, whose description names each field's place in the field
// block (DBBlock, 52 entries).
#pragma once

#include "storage/project/project_records.h"

// Field index (1 to 52) of a column: the number stored in the description's field-number field,
// else the first field-block entry with one of the column's names (any case); 0 when none.
int GlobCNr2FeldindexFremd(const TLZuvuzev& ll, int GlobCNr);
