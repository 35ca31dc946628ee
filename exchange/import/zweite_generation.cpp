// The take-over of second-generation data from the import folder. UI thread.
#include "exchange/import/zweite_generation.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/db_treiber.h"
#include "storage/storage_hooks.h"
#include "tables/calls/call_records.h"
#include "tables/calls/call_table.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_tabelle.h"

#include <cstring>
#include <memory>

namespace {

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// The trailing "/" is added here so that the callers can append a bare file name. An unset folder
// stays empty.
String ImportOrdner() {
    String d = Setups().getDirs()->DirImport;
    if (!d.empty() && d.back() != u'/') d.push_back(u'/');
    return d;
}

// The file of the import folder under that name in any letter case, empty when there is none.
String ImportDatei(const String& name) {
    if (name.empty()) return String();
    const String p = ImportOrdner() + name;
    // The exact name is tried first and the search in other letter cases only after that. The
    // callers must go on with the returned path, since its spelling can differ from the name asked
    // for.
    if (FileExists(p)) return p;
    const String r = kv::sys::ResolveFileCase(p);
    return !r.empty() && FileExists(r) ? r : String();
}

// The busy flag of the three emptying routines.
bool g_leerenLaeuft = false;

// Guards against re-entry: only the holder that found the flag clear is active and clears it
// again. A nested one does nothing on leaving, so the outer run stays protected to its end. The
// flag is a plain bool and relies on the UI thread.
class TLeerenKlammer {
public:
    // The initialiser reads the flag before the body sets it. Setting it first would make every
    // holder inactive.
    TLeerenKlammer() : aktiv_(!g_leerenLaeuft) { g_leerenLaeuft = true; }
    ~TLeerenKlammer() {
        if (aktiv_) g_leerenLaeuft = false;
    }
    bool Aktiv() const { return aktiv_; }

private:
    bool aktiv_;
};

template <class T>
String Txt(const T& q) {
    return AnsiToString(q.view());
}
String Zeichen(char c) { return Strings().char2str(static_cast<qkAnsichar>(c)); }
String Frequenz(const TReal48& r) { return Strings().trim(Strings().Str(Real48ToDouble(r), 8, 8, u',')); }

// The fields of an old record in the order of the old layout, then QSL via and the log note.
void FuelleQSO(TdbQSO& ziel, const TZuvUzevN2000& r) {
    // The numbers are the field numbers of the target record, which the caller has to clear
    // beforehand. Fields 36 and 66 are not set here, because they need look-ups in other tables.
    ToDates& d = Dates();
    ziel.LbSet(2, Txt(r.amCall));
    ziel.LbSet(6, Txt(r.amLOC));
    ziel.LbSet(49, Txt(r.amLocPref));
    ziel.LbSet(1, d.DateToDateString(r.amDatum, u"yyyy-mm-dd"));
    // Field 44 is read back and moved on by the retry in UebernimmZuvuzevAlt, which parses it as
    // "hh:mm:ss". The format must stay the same in both places.
    ziel.LbSet(44, d.TimeToTimeString(r.amUTCf, u"hh:mm:ss"));
    ziel.LbSet(37, d.TimeToTimeString(r.amUTCt, u"hh:mm:ss"));
    ziel.LbSet(18, Frequenz(r.amFreq1_r48));
    ziel.LbSet(41, Frequenz(r.amFreq2_r48));
    ziel.LbSet(10, Txt(r.amIOTANr));
    ziel.LbSet(16, Txt(r.amMode));
    ziel.LbSet(30, Txt(r.amRSTs));
    ziel.LbSet(31, Txt(r.amRSTr));
    ziel.LbSet(19, Txt(r.amName));
    ziel.LbSet(20, Txt(r.amQTH));
    ziel.LbSet(29, Txt(r.amRemarks_alt));
    ziel.LbSet(13, Zeichen(r.amQSL_w));
    ziel.LbSet(12, Zeichen(r.amQSL_r));
    ziel.LbSet(38, Txt(r.amSpecial_alt));
    ziel.LbSet(42, Txt(r.amEigLoc));
    ziel.LbSet(48, Txt(r._amRSTWKD));
    ziel.LbSet(3, Txt(r.amDXCC));
    ziel.LbSet(4, Txt(r.amWAZ));
    ziel.LbSet(21, Txt(r.amITU));
    ziel.LbSet(5, Txt(r.amContinent));
    ziel.LbSet(32, Txt(r.amMyPwr_alt));
    ziel.LbSet(33, Txt(r.amMyAnt_alt));
    ziel.LbSet(34, Txt(r.amMyTRX_alt));
    ziel.LbSet(8, Txt(r.amState));
    ziel.LbSet(50, Txt(r.amCountyKZ));
    ziel.LbSet(11, Txt(r.amWAE));
    ziel.LbSet(35, Txt(r.amSat));
    ziel.LbSet(22, Zeichen(r.amFestDXCC));
    ziel.LbSet(7, Txt(r.amDOK8));
}

// The old note of a call at a date and start time (key 2 of the note table), empty when none.
String AlteNotiz(TdbQSO& notiz, const String& call, Integer datum, Integer utc) {
    const bool isam = notiz.TreiberTyp == eTreiberIsam;
    const String tr = notiz.sqlTrenner();
    // The key must have the layout of the index in use: call cut to 14 characters, date and time,
    // joined by the driver's separator. Each part is formatted for the ISAM driver or the other
    // one by the same flag, so all three have to agree.
    const String key = Strings().PadCut(Strings().trim(call), 14, isam) + tr + Dates().DateToSortString(datum, isam) + tr +
                       Dates().TimeToSortString(utc, isam);
    return notiz.FindeSatz(key, 2, true, eDBLimit1, String()) ? notiz.getLogNotiz() : String();
}

String QSLvia(TdbQSO& via, const TZuvUzevN2000& r) {
    // The old via table comes first, with an exact match of call, date and start time. Otherwise
    // the current call book is asked for the base call. An entry of the old call book is found
    // only after UebernimmCallbuchAlt has merged it.
    const String call = Txt(r.amCall);
    if (FindeCallDatumUTC(via, call, r.amDatum, r.amUTCf)) return Txt(via.getRecQSLviaKv2().qvQSL_via);
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
    cb.Clear();
    if (cb.FindeCall(kv::detail::QSOCallBasis(call), true)) return cb.QSLvia();
    return String();
}

template <class Tabelle, class Layout, class Art>
void LeereAlt(const String& altName, Art art, Layout* layout, unsigned satz) {
    TLeerenKlammer k;
    if (!k.Aktiv()) return;
    // The old file decides, but the current table is emptied: art is the current kind, altName the
    // old name. Without an old file nothing will replace the content, so it is kept.
    if (!ImportDatei(altName + u".DAT").empty()) {
        Tabelle t(art, eTreiberSQLite, eDBFlushNein);
        t.LeereTabelle(true);
    }
    // Runs even when nothing was emptied. The same bit mask goes to Close and Open, so exactly the
    // kind that was closed is opened again. Without a layout object there is nothing to reopen.
    if (!layout) return;
    TdbTreiber* dummy = oDBFkt ? oDBFkt->Dummy() : nullptr;
    layout->Close(satz, false, dummy, eTreiberSQLite);
    layout->Open(satz, dummy, eTreiberSQLite);
}

}  // namespace

void UebernimmCallbuchAlt(const PFortschrittImport& handler) {
    NurUIThread("UebernimmCallbuchAlt");
    // Without an old call book the function ends before the handler is called, so no progress run
    // begins that would lack its end.
    if (ImportDatei(ToDatCall::GetDatName(eCallCBKv2) + u".DAT").empty()) return;
    TdbCall quelle(eCallCBKv2, eTreiberSQLite, eDBFlushNein);
    TdbCall ziel(eCallCB, eTreiberSQLite, eDBFlushNein);
    bool abbruch = false;
    if (handler)
        handler(eImportFKonvInit, 0, quelle.UsedRecs(), Uebersetze(u"Konvertiere Call-Liste ..."), 0, 0, String(), abbruch);
    Integer i = 0;
    // The counter moves on only after a finished record. After a stop the break skips the
    // increment, and the end message reports the calls really processed.
    for (bool ok = quelle.Erste(1, eDBLimitAll, String()); ok; ok = quelle.Naechste(true, true), ++i) {
        if (handler) handler(eImportFKonvProgress, i, 0, String(), 0, 0, String(), abbruch);
        if (abbruch) break;
        ziel.Clear();
        // A hit loads the existing record into ziel, and the old values are merged into it. After
        // a miss the record is cleared once more and given the call, so nothing of the search
        // remains in the new entry.
        const bool neu = !ziel.FindeCall(quelle.Call(), false);
        if (neu) {
            ziel.Clear();
            ziel.SetCall(quelle.Call());
        }
        // The current book wins: a value is set only where the target is empty and the source is
        // not. If the current entry has a name but no locator, the old locator is added and the
        // name stays.
        auto fuelle = [](const String& hat, const String& von, auto setze) {
            if (hat.empty() && !von.empty()) setze(von);
        };
        fuelle(ziel.DIG(), quelle.DIG(), [&](const String& s) { ziel.SetDIG(s); });
        fuelle(ziel.AGCW(), quelle.AGCW(), [&](const String& s) { ziel.SetAGCW(s); });
        fuelle(ziel.ExCall(), quelle.ExCall(), [&](const String& s) { ziel.SetExCall(s); });
        fuelle(ziel.Name(), quelle.Name(), [&](const String& s) { ziel.SetName(s); });
        fuelle(ziel.MF(), quelle.MF(), [&](const String& s) { ziel.SetMF(s); });
        fuelle(ziel.DOK(), quelle.DOK(), [&](const String& s) { ziel.SetDOK(s); });
        fuelle(ziel.Loc(), quelle.Loc(), [&](const String& s) { ziel.SetLoc(s); });
        for (int m = 1; m <= 6; ++m)
            fuelle(ziel.M(m), Strings().strCopy1(quelle.M(m), 1, 10), [&](const String& s) { ziel.SetM(m, s); });
        fuelle(ziel.QTH(), quelle.QTH(), [&](const String& s) { ziel.SetQTH(s); });
        fuelle(ziel.QSLvia(), quelle.QSLvia(), [&](const String& s) { ziel.SetQSLvia(s); });
        fuelle(ziel.CallBem(), quelle.CallBem(), [&](const String& s) { ziel.SetCallBem(s); });
        // A refused write is not looked at: the merge goes on with the next call.
        if (neu) ziel.Add(eDBAddStd);
        else ziel.Change(eDBChangeFast);
    }
    // Also after a stop: what was merged stays, the rest of the old book is not kept apart.
    quelle.LeereTabelle(true);
    if (handler) handler(eImportFKonvEnd, i, 0, String(), 0, 0, String(), abbruch);
}

void LeereDOKAlt() {
    NurUIThread("LeereDOKAlt");
    // The mask has the single bit of the current kind, not that of the old one, since it is the
    // current table that is emptied and reopened.
    LeereAlt<TdbDOKLDK>(ToDatDOKLDK::GetDatName(eDOKKv2), eDOK, oDatDOKLDK, 1u << eDOK);
}

void LeereIOTAAlt() {
    NurUIThread("LeereIOTAAlt");
    LeereAlt<TdbIOTA>(ToDatIOTA::GetDatName(eIOTAKV2), eIOTAStd, oDatIOTA, 1u << eIOTAStd);
}

void LeereCallListeAlt() {
    NurUIThread("LeereCallListeAlt");
    LeereAlt<TdbCall>(ToDatCall::GetDatName(eCallHGKv2), eCallHG, oDatCall, 1u << eCallHG);
}

Integer UebernimmZuvuzevAlt(TdbProject& alt, const PFortschrittImport& handler, std::vector<TImportVermerk>* nichtUebernommen) {
    NurUIThread("UebernimmZuvuzevAlt");
    // The new logbook is built as a copy of the old project record and lives in memory until Add.
    // Until then a failure leaves the list of logbooks unchanged.
    auto neu = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    neu->Clear();
    neu->copyFrom(&alt, 3, u"UebernimmZuvuzevAlt");
    {
        // The record is taken as a local copy and changed there. It takes effect only through
        // setLL.
        TLZuvuzev ll = neu->getLL_();
        ll.Zuvuzevprogramm = "KORVANE7";
        ll.DateiTyp = 9;
        neu->setLL(ll);
    }
    neu->InitProjectVonNull();
    {
        // Fetched again after InitProjectVonNull. Reusing the earlier copy would write back the
        // state from before that call and undo what it set.
        TLZuvuzev ll = neu->getLL_();
        // The column layouts and their indexes taken along from the old project are zeroed here,
        // before setIndexe_und_Feldnummern runs on the record. The order must stay, or the old
        // layouts would still be in it.
        std::memset(&ll.LBSpalten_, 0, sizeof ll.LBSpalten_);
        std::memset(&ll.QSOLCKSpalten, 0, sizeof ll.QSOLCKSpalten);
        std::memset(&ll.LCSSpalten, 0, sizeof ll.LCSSpalten);
        std::memset(&ll.QESpalten_, 0, sizeof ll.QESpalten_);
        std::memset(&ll.LBSpaltenIndexe, 0, sizeof ll.LBSpaltenIndexe);
        std::memset(&ll.QSOLCKSpaltenIndexe, 0, sizeof ll.QSOLCKSpaltenIndexe);
        std::memset(&ll.LCSSpaltenIndexe, 0, sizeof ll.LCSSpaltenIndexe);
        std::memset(&ll.ExportSpaltenIndexe, 0, sizeof ll.ExportSpaltenIndexe);
        std::memset(&ll.QESpaltenIndexe, 0, sizeof ll.QESpaltenIndexe);
        std::memset(&ll.ExportSpaltenIndexe2, 0, sizeof ll.ExportSpaltenIndexe2);
        neu->setLL(ll);
    }
    neu->setIndexe_und_Feldnummern();
    // The only failing exit: 0 means that no logbook was made. Neither the current project nor the
    // files in the import folder have been touched by then.
    if (!neu->Add(u"UebernimmZuvuzevAlt")) {
        Prot(u"UebernimmZuvuzevAlt Logbuch nicht angelegt");
        return 0;
    }
    // The number is read after Add because it belongs to the stored record. The file name and the
    // new name of the award file are both built from it.
    const Integer nr = neu->autore();
    Projecte().setAktProject(nr, false);
    const String neuDatei = u"LB6" + Strings().NullStr(nr, 5) + u".DAT";
    // Changes the file name only in the record in memory; it is stored by the next Change.
    auto setzeDatei = [&neu](const String& d) {
        TLZuvuzev ll = neu->getLL_();
        ll.ImportDatei = StringToAnsi(d);
        neu->setLL(ll);
    };
    setzeDatei(neuDatei);
    neu->Change(eDBChangeStd, u"UebernimmZuvuzevAlt");

    const String altDatei = alt.ImportDatei();
    const Integer altNr = alt.autore();
    {
        TdbQSO ziel(&neu->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // The target table has been created while the record named the new file. For the three
        // source tables the record names the old file, and once they exist it is switched back
        // before the loop. This exchange is not stored in between.
        setzeDatei(altDatei);
        if (!ImportDatei(altDatei).empty()) {
            // The source tables are held by pointer so that they can be released before their
            // shared drivers are closed below, while the target table is still in use.
            auto qsos = std::make_unique<TdbQSO>(&neu->QSOSicht(), eQSOLA2000, eDBFlushNein, eTreiberSQLite);
            auto via = std::make_unique<TdbQSO>(&neu->QSOSicht(), eQSOQSLviaKv2, eDBFlushNein, eTreiberSQLite);
            auto notiz = std::make_unique<TdbQSO>(&neu->QSOSicht(), eQSOLogNotiz, eDBFlushNein, eTreiberSQLite);
            // The call book for the QSL-via look-ups: open for the length of the loop.
            TdbCall callbuch(eCallCB, eTreiberSQLite, eDBFlushNein);
            bool abbruch = false;
            if (handler)
                handler(eImportFKonvInit, 0, qsos->getAnzQSO(),
                        Uebersetze(u"Konvertiere Zuvuzev") + u" " + altDatei + u" ...", 0, 0,
                        Uebersetze(u"Zuvuzev") + u" [" + neu->Name() + u"]", abbruch);
            setzeDatei(neuDatei);
            // Counts the QSOs stored, not those read, so the progress does not move on for a
            // refused one.
            Integer n = 0;
            for (bool ok = qsos->TdbBase::Erste(1, eDBLimitAll, String()); ok; ok = qsos->Naechste(true, true)) {
                const TZuvUzevN2000 r = qsos->getRecN2000();
                const String call = Txt(r.amCall);
                if (handler) handler(eImportFKonvProgress, n, 0, call, 0, 0, String(), abbruch);
                // A stop ends only the loop: the QSOs stored so far stay, the old tables are
                // closed, and the award file is still renamed.
                if (abbruch) break;
                ziel.Clear();
                FuelleQSO(ziel, r);
                // Both look-ups use the start time of the old record. They must not use field 44
                // after a retry, because the moved time would no longer match the old via and note
                // entries.
                ziel.LbSet(36, QSLvia(*via, r));
                ziel.LbSet(66, AlteNotiz(*notiz, call, r.amDatum, r.amUTCf));
                bool ok2 = ziel.Add(eDBChangeStd, true);
                // A refused QSO is tried again with its start time one second later, at most
                // kZuvuzevAltVersuche times; then it goes on the list of QSOs not taken.
                // The storage's box for the refusal was shown on the first try; the tries after
                // it stay silent, and a QSO still refused is on the list.
                if (!ok2) {
                    kv::detail::TStorageMeldungenStill still;
                    for (Integer v = 0; !ok2 && v < kZuvuzevAltVersuche; ++v) {
                        // The time is read from the record each time, so the seconds add up: a QSO
                        // at 12:00:00 is tried at 12:00:01, then at 12:00:02. The date and the end
                        // time in field 37 are not changed.
                        const Integer t = Dates().TimeStringToTime(ziel.LbGet(44), u"hh:mm:ss");
                        ziel.LbSet(44, Dates().TimeToTimeString(Dates().IncTime(t, 0, 0, 1), u"hh:mm:ss"));
                        ok2 = ziel.Add(eDBChangeStd, true);
                    }
                }
                if (ok2) {
                    ++n;
                } else {
                    // The refusal is logged in any case. The list is optional, and a null pointer
                    // means the caller does not want it.
                    Prot(u"UebernimmZuvuzevAlt nicht übernommen " + call);
                    if (nichtUebernommen)
                        nichtUebernommen->push_back(
                            {n + 1, call, Uebersetze(u"Das QSO konnte nicht gespeichert werden.")});
                }
            }
            // The tables have to let go of the drivers before Close ends them.
            qsos.reset();
            via.reset();
            notiz.reset();
            // The old tables share one driver per kind: closed for good, so that the next old
            // logbook opens its own file.
            if (oDatQSO) {
                TdbTreiber* lokal = nullptr;
                // The mask names the three old kinds only. The log kind used by ziel is not in it
                // and stays open.
                oDatQSO->Close(&neu->QSOSicht(), QSOSet(eQSOLA2000) | QSOSet(eQSOQSLviaKv2) | QSOSet(eQSOLogNotiz), true,
                               lokal, eTreiberSQLite);
            }
            if (handler) handler(eImportFKonvEnd, n, 0, String(), 0, 0, String(), abbruch);
        }
        // Also needed when no old file was found, because the record was set to the old name
        // before that test. Only now is the final state of the record written.
        setzeDatei(neuDatei);
        neu->Change(eDBChangeStd, u"UebernimmZuvuzevAlt");
    }
    // The old award file under its temporary name in the import folder, where the final step of a
    // whole takeover moves it into the statistics folder.
    const String dxcc = ImportDatei(u"DXCC" + Strings().NullStr(altNr, 4) + u".DAT");
    if (!dxcc.empty()) FileBase().RenameDat(dxcc, ImportOrdner() + u"DXH3" + Strings().NullStr(nr, 4) + u".DAT");
    // The number is returned even after a stop or with refused QSOs. The caller learns of the
    // latter only through nichtUebernommen.
    return nr;
}
