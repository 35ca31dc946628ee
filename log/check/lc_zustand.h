// The program-wide stop flag of long searches: the stop button of a search window sets it, the
// start of a search clears it, and the progress handler hands it to the engine. The award filter
// window's evaluation reads and sets the same flag. UI thread only; the log check module clears it
// at its start and end.
#pragma once

extern bool Suchabbruchangefordert;
