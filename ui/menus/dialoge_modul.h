// Start and end of the standard dialogs: the tool facade and the conversion objects they keep for
// the run, and the hooks through which the lower layers reach them (the message boxes of
// ToMessages, the progress windows of the table engine, the logbook maintenance and the QSL
// manager import).
#pragma once

// The first start creates the objects and fills the hooks; each further start only counts. The
// end that brings the count back clears the hooks and frees the objects.
void DialogeModulStart();
void DialogeModulEnde();
