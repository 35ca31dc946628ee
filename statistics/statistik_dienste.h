// The counter services of the statistics: the logbook's counters around a save or a command (one
// TdbStatistik per logbook for the open bracket; nested brackets of one logbook share it and only
// the outermost end commits) and the look-ups the DX cluster asks. UI thread.
#pragma once

// Made and registered by the module's start, taken back by its end.
void StatistikDiensteRegistrieren();
void StatistikDiensteAbmelden();
// Whether the services are made (the module's objects live).
bool StatistikDiensteLeben();
