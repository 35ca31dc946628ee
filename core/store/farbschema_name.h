// Gives a fresh settings database its colour scheme.
#pragma once

// Writes "BuntKV7" as the scheme name into the extended setup record when none is stored yet (an
// empty table gets its row as a new record starts). A stored name, also one that names no scheme,
// is left alone. Called before the settings are first read; failures of the table raise to the
// caller, which logs them. UI thread.
void SetzeFarbschemaName();
