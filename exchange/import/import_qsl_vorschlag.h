// The automatic QSL suggestion of an imported QSO: the import's logbook, QSO tables and the
// statistics counters behind the interfaces of the suggestion rule. UI thread.
#pragma once

class TdbProject;
class TdbQSO;

// Applies the rule to the QSO in the buffer of `qso`, before it is added to `logbuch`. The
// logbook's other QSOs are searched through `suche` (a second table object of the logbook, which
// is moved); the counters are opened only when the rule asks for them. True when the QSL-sent
// field was written.
bool ImportQSLVorschlag(TdbProject& logbuch, TdbQSO& qso, TdbQSO& suche, bool ueberschreiben);
