// The logbook assignment functions and the engine's delegates to the takeover of earlier
// generations. UI thread.
#include "exchange/import/logbuch_zuordnung.h"

#include "exchange/import/vorversion.h"
#include "exchange/import/zweite_generation.h"
#include "foundation/lifetime.h"
#include "platform/rtl/textconv.h"
#include "tables/small/import_settings.h"

// Reads a log file into a given logbook under one of three fixed open modes, and forwards the
// engine's conversion calls to the functions that handle older data. The three public readers
// differ only in the mode they hand to Lies, which supplies a cleared import setting and no
// external origin. The TImportFkt methods below hold no logic of their own.
TZuvuzevZuordnungFkt* oZuvuzevZuordnungFkt = nullptr;

TZuvuzevZuordnungFkt& ZuvuzevZuordnungFkt() { return Gestartet(oZuvuzevZuordnungFkt, "TZuvuzevZuordnungFkt"); }

bool TZuvuzevZuordnungFkt::Lies(Integer openMode, bool vonMaskedit, TdbProject* dbLabel,
                                const PFortschrittEinlesenLB& onFortschritt, bool Hintergrund) {
    NurUIThread("TZuvuzevZuordnungFkt");
    // No stored import setting applies.
    TdbImporteinstellung einstellung(eImporteinstellung, eTreiberSQLite);
    einstellung.Clear();
    // The setting lives on this stack frame and goes in by address, so it is valid only until the
    // reader returns. The reader's result goes back to the caller unchanged.
    return TImportFkt::EinlesenZuvuzev(openMode, vonMaskedit, String(), false, eExternNichts, dbLabel, &einstellung,
                                       onFortschritt, Hintergrund);
}

bool TZuvuzevZuordnungFkt::ImportLog_NameVerzBekannt(bool vonMaskedit, TdbProject* dbLabel,
                                                     const PFortschrittEinlesenLB& onFortschritt, bool Hintergrund) {
    return Lies(11, vonMaskedit, dbLabel, onFortschritt, Hintergrund);
}

bool TZuvuzevZuordnungFkt::ImportLog_VerzBekannt(bool vonMaskedit, TdbProject* dbLabel,
                                                 const PFortschrittEinlesenLB& onFortschritt, bool Hintergrund) {
    return Lies(12, vonMaskedit, dbLabel, onFortschritt, Hintergrund);
}

bool TZuvuzevZuordnungFkt::ImportLog_ProgrammBekannt(bool vonMaskedit, TdbProject* dbLabel,
                                                     const PFortschrittEinlesenLB& onFortschritt, bool Hintergrund) {
    return Lies(13, vonMaskedit, dbLabel, onFortschritt, Hintergrund);
}

// ---------------------------------------------------------------- delegates of the engine

void TImportFkt::KonvertiereCallListe2(const PFortschrittImport& OnFortschritt) { UebernimmCallbuchAlt(OnFortschritt); }
// This delegate and the next two take no progress handler, so callers get no report from them.
void TImportFkt::UebernahmeDOK2() { LeereDOKAlt(); }
void TImportFkt::UebernahmeIOTA2() { LeereIOTAAlt(); }
void TImportFkt::UebernahmeMitglieder2() { LeereCallListeAlt(); }

Integer TImportFkt::KonvertiereZuvuzev2(TdbProject& logbuch, const PFortschrittImport& OnFortschritt) {
    return UebernimmZuvuzevAlt(logbuch, OnFortschritt);
}

// The leading :: selects the free function of the same name; without it the name would mean this
// method again. The result is true whenever that function returns, so it tells nothing about what
// was taken over, and an exception passes through.
bool TImportFkt::ImportVorversionDaten(const PFortschrittKopie& OnKopieFortschritt, const String& Pfad, bool Mitglied,
                                       bool DOK, bool IOTA, bool Label, bool Setup, bool Contest, bool Bilder) {
    ::ImportVorversionDaten(OnKopieFortschritt, StringToAnsi(Pfad), Mitglied, DOK, IOTA, Label, Setup, Contest, Bilder);
    return true;
}
