// The logbook assignment functions: a log file read into a given logbook with one open mode of
// the foreign-log reader each and without a stored import setting. UI thread.
#pragma once

#include "exchange/import/import_fkt.h"

class TdbProject;

class TZuvuzevZuordnungFkt {
public:
    // Open mode 11: the file chosen in the file-open dialog is read into dbLabel.
    bool ImportLog_NameVerzBekannt(bool vonMaskedit, TdbProject* dbLabel, const PFortschrittEinlesenLB& onFortschritt,
                                   bool Hintergrund);
    // Open mode 12, which the reader does not handle: false, nothing opened.
    bool ImportLog_VerzBekannt(bool vonMaskedit, TdbProject* dbLabel, const PFortschrittEinlesenLB& onFortschritt,
                               bool Hintergrund);
    // Open mode 13, which the reader does not handle: false, nothing opened.
    bool ImportLog_ProgrammBekannt(bool vonMaskedit, TdbProject* dbLabel, const PFortschrittEinlesenLB& onFortschritt,
                                   bool Hintergrund);

private:
    static bool Lies(Integer openMode, bool vonMaskedit, TdbProject* dbLabel, const PFortschrittEinlesenLB& onFortschritt,
                     bool Hintergrund);
};

// The one object of the program, made by the module exchange.import.
extern TZuvuzevZuordnungFkt* oZuvuzevZuordnungFkt;
TZuvuzevZuordnungFkt& ZuvuzevZuordnungFkt();
