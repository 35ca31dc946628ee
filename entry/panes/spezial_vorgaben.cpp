// The special log presets: one whole set of log defaults per logbook and layout mode, kept in the
// log defaults table and loaded into the logbook when the mode is taken up.
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_qsl_rolle.h"
#include "entry/panes/panes_hooks.h"
#include "core/facade/program_facade.h"
#include "entry/window/modul_le.h"
#include "tables/projects/project_list.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"

namespace {

// Both hook tables start out empty and are handed out by reference through the accessors below, so
// whoever owns the table or the settings window fills them in. Each use checks its hook first; an
// unset one makes the call do nothing or return false.
TLogVorgabenHooks g_vorgaben;
TLEEinstellungenAufrufHooks g_aufruf;

void Aus(std::initializer_list<Byte*> felder) {
    for (Byte* b : felder) *b = 0;
}
void An(std::initializer_list<Byte*> felder) {
    for (Byte* b : felder) *b = 1;
}

// Changes the listed switches and the two report presets; each field not named here keeps what the
// caller copied from the logbook. It therefore has to run after that copy, which would otherwise
// overwrite it.
void Express(TLogVorgabe& v) {
    Aus({&v.NutzeCallBook, &v.vLoc, &v.nabfrageLoc, &v.enterspeichern, &v.plauspruefung, &v.autossb, &v.filterpruefung});
    An({&v.DatumAuto, &v.UTCfAuto,  &v.vDatum, &v.vUTC,   &v.vEnd,      &v.vRSTs,   &v.vName,      &v.vQTH,
        &v.vQRG2,     &v.vSAT,      &v.vDIG,   &v.vAGCW,  &v.vMFNo,     &v.vExCall, &v.vIOTA,      &v.vQSLvia,
        &v.vEigPWR,   &v.vSpecial,  &v.vQSLr,  &v.vQSLs,  &v.vRemarks,  &v.vStn,    &v.vCBem,      &v.vState,
        &v.vCounty,   &v.srsts,     &v.sqrg1,  &v.sqrg2,  &v.smode,     &v.ssat,    &v.srem,       &v.sspec,
        &v.sqsls,     &v.seigloc,   &v.seigant, &v.seigtrx, &v.seigpwr, &v.srstr,   &v.cautoselect, &v.automode,
        &v.mode59,    &v.mitlfdnr});
    v.L_.amRSTs = std::string_view("599");
    v.L_.amRSTr = std::string_view("599");
}

// Works on a copy of the logbook's defaults as Express does. Setting UTCtOffset to 0 also clears a
// copied 99, the value at which UebernahmeAusCluster writes today's UTC date instead of going by
// the date button.
void Papier(TLogVorgabe& v) {
    Aus({&v.NutzeCallBook, &v.DatumAuto, &v.UTCfAuto, &v.srem, &v.sL1, &v.sL2, &v.sL3, &v.sL4, &v.sL5, &v.sL6, &v.sL7,
         &v.sL8, &v.sL9, &v.sL10, &v.nabfrageLoc, &v.cautoselect, &v.filterpruefung, &v.mode59, &v.mitlfdnr});
    An({&v.srsts, &v.sqrg1, &v.sqrg2, &v.smode, &v.ssat, &v.sspec, &v.sqsls, &v.seigloc, &v.seigant, &v.seigtrx,
        &v.seigpwr, &v.sDatum, &v.sutc, &v.automode, &v.plauspruefung, &v.autossb});
    v.UTCtOffset = 0;
    v.LogEditorLayout_b = 0;
}

// Sets the five pane positions for mode m on the logbook object; the caller has to see to it that
// Change is called afterwards.
void Fenster(TdbProject* p, enumLELayoutMode m, enumLEFenster u1, enumLEFenster u2, enumLEFenster u3, enumLEFenster r1,
             enumLEFenster r2) {
    p->setLEAnzeigeUnten1(u1, m);
    p->setLEAnzeigeUnten2(u2, m);
    p->setLEAnzeigeUnten3(u3, m);
    p->setLEAnzeigerechts1(r1, m);
    p->setLEAnzeigerechts2(r2, m);
}

}  // namespace

TLogVorgabenHooks& LogVorgabenHooks() { return g_vorgaben; }

TLEEinstellungenAufrufHooks& LEEinstellungenAufrufHooks() { return g_aufruf; }

bool TLogeingamFkt::ShowLEEinstellungen(TForm* fenster, TdbProject* logbuch, String& seite) {
    const auto& h = LEEinstellungenAufrufHooks();
    return h.ShowLEEinstellungen && h.ShowLEEinstellungen(fenster, logbuch, seite);
}

bool TLogeingamFkt::LadeVorLEEinstellungen() {
    kv::detail::LETrace(u"TLogeingamFkt.LadeVorLEEinstellungen in");
    const auto& h = LEEinstellungenAufrufHooks();
    const bool r = h.LadeVorLEEinstellungen && h.LadeVorLEEinstellungen();
    kv::detail::LETrace(u"TLogeingamFkt.LadeVorLEEinstellungen out");
    return r;
}

// The hook runs first, while fensterCtrl_ still exists.
void TLogeingamFkt::EntfernePreloads() {
    if (const auto& e = LEEinstellungenAufrufHooks().EntferneLEEinstellungen) e();
    fensterCtrl_.reset();
}

void TLogeingamFkt::AufrufEQSLFotoBox() {
    // Only while the entry module holds its shared window.
    if (!oKVModulLEFkt || !oKVModulLEFkt->kvlogeingabeam) return;
    // The box is made on first use, with the logbook active at that moment, and reused until
    // BeendeEQSLFotoBox drops it. If no box could be made, the next call tries again.
    if (!fotoBox_) {
        fotoBox_ = LEQSL().ErstelleEQSLFotoBox(oProjecte ? Projecte().getAktProject() : nullptr);
    }
    if (fotoBox_) fotoBox_->Execute(true);
}

void TLogeingamFkt::BeendeEQSLFotoBox() { fotoBox_.reset(); }

// Notes the wanted mode in the program facade; the switch itself does not happen here.
void TLogeingamFkt::LayoutUmschaltung(enumLELayoutMode lbmode) {
    ProgrammFkt().nextaktlbmode = lbmode;
}

// This name is the key under which a preset is found, added and changed, so a new spelling would
// cut off the stored presets. An autore of 12 gives "12--Xpress" in express mode; without a
// logbook the number is 0, and an unlisted mode falls back to "--Std".
String TLogeingamFkt::SpezialLogVorgabeName(TdbProject* p, enumLELayoutMode m) {
    const String n = IntToStr(p ? p->autore() : 0);
    switch (m) {
    case eLELayoutPapier: return n + u"--Papier";
    case eLELayoutXPress: return n + u"--Xpress";
    default: return n + u"--Std";
    }
}

// Adds whichever of the three presets is missing, then loads the one for the current mode into the
// logbook.
void TLogeingamFkt::InitialisiereSpezialLogVorgabenAusProjektVorgabe(TdbProject* p) {
    const TLogVorgabenHooks& h = LogVorgabenHooks();
    if (!p || !h.Finde || !h.Hinzu) return;
    for (enumLELayoutMode m : {eLELayoutStd, eLELayoutXPress, eLELayoutPapier}) {
        const String name = SpezialLogVorgabeName(p, m);
        TLogVorgabe v{};
        // An existing preset is left alone, and so are the pane positions of its mode; repeated
        // calls do not undo what the user has set.
        if (h.Finde(name, v)) continue;
        v = p->getLogVorgabe_();
        if (m == eLELayoutStd) {
            v.DatumAuto = 1;
            v.UTCfAuto = 1;
        } else if (m == eLELayoutXPress) {
            Express(v);
            Fenster(p, m, efCluster, efNone, efNone, efStat, efNone);
        } else {
            Papier(v);
            Fenster(p, m, efStat, efWebBrowserHaupt1, efNone, efWeitere, efKarte);
        }
        // The name inside the record is cut to 30 characters, while the full name goes to the hook
        // as the key.
        v.Name.Assign(StringToAnsi(name.substr(0, 30)));
        h.Hinzu(name, v);
    }
    // The pane assignments of a new preset are stored with the logbook below.
    SpeicherSpezialLogVorgabeInProjektvorgabe(p, p->aktlbmode());
}

// Copies from the table to the logbook, the opposite way to SaveSpezialLogVorgabe. Without a
// stored preset the logbook stays as it is and Change is not called.
void TLogeingamFkt::SpeicherSpezialLogVorgabeInProjektvorgabe(TdbProject* p, enumLELayoutMode m) {
    const TLogVorgabenHooks& h = LogVorgabenHooks();
    if (!p || !h.Finde) return;
    TLogVorgabe v{};
    if (!h.Finde(SpezialLogVorgabeName(p, m), v)) return;
    p->setLogVorgabe(v);
    p->Change(eDBChangeStd, u"SpeicherSpezialLogVorgabeInProjektvorgabe");
}

// Writes to the preset of the logbook's current mode, so it must be called before aktlbmode moves
// on. A preset is changed here but not created: alt serves just to find out whether it exists. aLV
// comes by value because its name is replaced with the preset's own.
void TLogeingamFkt::SaveSpezialLogVorgabe(TdbProject* p, TLogVorgabe aLV) {
    const TLogVorgabenHooks& h = LogVorgabenHooks();
    if (!p || !h.Finde || !h.Aendere) return;
    const String name = SpezialLogVorgabeName(p, p->aktlbmode());
    TLogVorgabe alt{};
    if (!h.Finde(name, alt)) return;
    aLV.Name.Assign(StringToAnsi(name.substr(0, 30)));
    h.Aendere(name, aLV);
}
