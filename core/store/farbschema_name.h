// Gives a fresh settings database its colour scheme.
#pragma once

// Writes "BuntKV7" as the scheme name into the extended setup record when none is stored yet (an
// empty table gets its row first). A stored name, also one that names no scheme, is left alone.
// Failures of the table raise to the caller (the main window's creation logs them).
void SetzeFarbschemaName();
