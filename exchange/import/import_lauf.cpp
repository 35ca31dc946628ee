// The conversion run of the import: the file read into the temporary logbook "Import (temp)",
// its rows walked one by one into the target logbook, and the protocol files in the import
// folder. UI thread.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_nachbereitung.h"
#include "exchange/import/import_zeile.h"
#include "exchange/import/zweite_generation.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/file_system.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/import_settings.h"
#include "ui/rightpanel/statistik_rolle.h"

#include <cstring>
#include <memory>

namespace {

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// The QSOs of the walk stored together, where it keeps them (see step 12).
constexpr Integer kImportBlock = 256;

String ImportOrdner() {
    String d = Setups().getDirs()->DirImport;
    if (!d.empty() && d.back() != u'/') d.push_back(u'/');
    return d;
}

// The protocol files of one logbook, origin and kind.
struct TProtokollDateien {
    String kuerzel, name;
    String Datei(const String& teil, bool mitKuerzel) const {
        return ImportOrdner() + (mitKuerzel ? kuerzel : String()) + teil + name + u".TXT";
    }
    String NichtZugeordnet() const { return Datei(u"IMPORT_", true); }
    String Neu() const { return Datei(Uebersetze(u"IMPORTNEU_"), true); }
    String Alt() const { return Datei(Uebersetze(u"IMPORTALT_"), true); }
    String Statistik(Integer art) const { return Datei(u"IMPORTSTAT_", art == 12); }
    String Liste() const { return Datei(u"IMPORTLISTE_", true); }
};

void Loesche(const String& datei) {
    if (FileExists(datei)) DeleteFile(datei);
}

// The not-assigned file stays: the run loads it and writes it back with this run's entries, so
// that a confirmation that matched nothing before is listed and counted once.
void LoescheAlteProtokolle(const TProtokollDateien& d, Integer art) { Loesche(d.Statistik(art)); }

bool Lade(TStringList& l, const String& datei) {
    if (!FileExists(datei)) return false;
    try {
        l.LoadFromFile(datei, TEncoding::ANSI);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.LadeProtokoll");
        return false;
    }
}

void Speichere(const TStringList& l, const String& datei) {
    try {
        l.SaveToFile(datei, TEncoding::ANSI);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.SpeicherProt");
    }
}


void LoescheLogbuch(Integer nr) {
    if (nr <= 0) return;
    TdbProject p(eProjectProjectTemp, 0, eDBFlushNein, eTreiberSQLite);
    if (!p.FindeNr(nr)) return;
    {
        TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.LeereTabelle(true);
    }
    p.Loesche();
}

// An old logbook file with the index files beside it, which its table needs to open: each under
// the extension the indexed-file driver looks for. A stale index of an earlier copy under the
// target's name goes, so that it never describes another file.
bool KopiereAltesLogbuch(const String& quelle, const String& ziel) {
    if (!FileBase().Kopiere(quelle, ziel, ExtractFileName(ziel), PFortschrittKopie())) return false;
    for (const char16_t* ext : {u".IX", u".DIA"}) {
        String neben = ChangeFileExt(quelle, ext);
        if (!FileExists(neben)) neben = kv::sys::ResolveFileCase(neben);
        const String nebenZiel = ChangeFileExt(ziel, ext);
        if (!neben.empty() && FileExists(neben)) {
            if (!FileBase().Kopiere(neben, nebenZiel, ExtractFileName(nebenZiel), PFortschrittKopie())) return false;
        } else if (FileExists(nebenZiel)) {
            DeleteFile(nebenZiel);
        }
    }
    return true;
}

}  // namespace

String TImportFkt::ImportDateiKuerzel(enumExtern woher) {
    switch (woher) {
        case eExternLotw: return u"LOTW";
        case eExternEQSLWeb: case eExternEQSLApi: return u"EQSL";
        case eExternOnlineLogWeb: case eExternOnlineLogApi: return u"ONLINELOG";
        case eExternQRZCom: return u"QRZCOM";
        case eExternADIF: return u"EXT";
        default: return String();
    }
}

String TImportFkt::ProtokollName(const String& logbuch) { return Strings().Konvert2Filename(logbuch); }

void TImportFkt::StatistikZusammenfassung(TStringList& liste) {
    static const Integer bits[] = {0, 1, 12, 4, 14, 15, 16, 17, 18, 19, 28};
    static const char16_t* kategorien[] = {u"neu", u"erstmals bestätigt", u"neu auf Band",
                                           u"erstmals auf Band bestätigt", u"neu auf Band/Mode",
                                           u"erstmals auf Band/Mode bestätigt"};
    static const int probe[] = {1, 3, 5, 4, 2, 0};
    // The kinds are named by the statistics; a kind without a name is not counted.
    String namen[11];
    for (int k = 0; k < 11; ++k) namen[k] = ImportStatistikRolle()().StatName(Cardinal(1) << bits[k]);
    Integer zahl[11][6] = {};
    for (Integer i = 0; i < liste.Count(); ++i) {
        const String z = liste[i];
        for (int k = 0; k < 11; ++k)
            for (int p : probe)
                if (!namen[k].empty() && z.find(namen[k] + u" " + Uebersetze(kategorien[p])) != String::npos) {
                    ++zahl[k][p];
                    break;
                }
    }
    TStringList block;
    for (int k = 0; k < 11; ++k)
        for (int c = 0; c < 6; ++c)
            if (zahl[k][c] > 0)
                block.Add(u";;;;" + IntToStr(zahl[k][c]) + u";" + namen[k] + u" " + Uebersetze(kategorien[c]));
    if (block.Count() == 0) return;
    block.Add(String());
    for (Integer i = block.Count() - 1; i >= 0; --i) liste.Insert(0, block[i]);
}

bool TImportFkt::EinlesenUndKonvertierenAndereAlsKV(
    TdbProject* dbProjectFest, const TLogImportCtrlRec& r, TdbImporteinstellungBase* dbImportEinstellung,
    enumExtern woher, Integer& eqslzuordnungsfehler, Integer& tseqslimportiertneucount,
    const PFortschrittImport& OnImportFortschritt, const PFortschrittEinlesenLB& OnFortschrittEinlesen,
    Integer& zielNr, bool auswebQSOAustausch, bool hintergrund, Integer& ersteNr) {
    NurUIThread("TImportFkt.EinlesenUndKonvertierenAndereAlsKV");
    ProgrammFkt().SQLMonitor(u"TImportFkt.EinlesenUndKonvertierenAndereAlsKV in");
    struct TAus {
        ~TAus() { ProgrammFkt().SQLMonitor(u"TImportFkt.EinlesenUndKonvertierenAndereAlsKV out"); }
    } aus;
    if (!dbProjectFest) return false;

    auto einstellung = std::make_unique<TImporteinstellung>();
    std::memset(static_cast<void*>(einstellung.get()), 0, sizeof(TImporteinstellung));
    if (dbImportEinstellung) *einstellung = dbImportEinstellung->getRecImporteinstellung();
    const Integer art = einstellung->iFormimportart;
    alleueberspringen = allehinzufuegen = alleueberschreiben = false;
    letzterLauf_ = TImportLaufErgebnis{};
    TImportLaufErgebnis& lauf = letzterLauf_;

    // 2. the old protocols of the starting logbook
    const String kuerzel = ImportDateiKuerzel(woher);
    LoescheAlteProtokolle({kuerzel, ProtokollName(dbProjectFest->Name())}, art);

    // 3. the temporary logbook
    const Integer startNr = dbProjectFest->autore();
    TdbProject* aktiv = Projecte().getAktProject();
    const Integer aktivNr = aktiv ? aktiv->autore() : startNr;
    const enumDBFlushMode aktivFlush = aktiv ? aktiv->getFlush() : eDBFlushNein;
    auto temp = std::make_unique<TdbProject>(eProjectProjectTemp, 0, eDBFlushNein, eTreiberSQLite);
    temp->Clear();
    temp->setName(u"Import (temp)");
    if (!temp->Add(u"EinlesenUndKonvertierenAndereAlsKV Temp")) return false;
    const Integer tempNr = temp->autore();
    auto zurueck = [&] {
        temp.reset();
        LoescheLogbuch(tempNr);
        Projecte().setAktProject(aktivNr, false);
        if (TdbProject* p = Projecte().getAktProject()) p->setFlush(aktivFlush);
    };
    Projecte().setAktProject(tempNr, true);
    LoescheAlteProtokolle({kuerzel, ProtokollName(temp->Name())}, art);

    // 4. and 5. the file into the temporary logbook
    eqslzuordnungsfehler = 0;
    const String datei = IstDateiArt(art) ? Setups().getWeitere()->ImportDateiTemp : String();
    Prot(u"Import " + datei);
    if (!EinlesenZuvuzev(0, false, datei, true, woher, temp.get(), dbImportEinstellung, OnFortschrittEinlesen,
                         hintergrund)) {
        Prot(u"Import Fehler beim Einlesen: " + datei);
        zurueck();
        return false;
    }
    temp->FindeNr(tempNr);

    // 6. a logbook file of an earlier generation goes to the takeover
    {
        const TLZuvuzev ll = temp->getLL_();
        if (ll.DateiTyp == 5 && AnsiToString(ll.Zuvuzevprogramm.view()) == u"KORVANE") {
            // The file goes into the import folder under its bare name, and the takeover makes a
            // new logbook of it, which stays the active one.
            const String quelle = temp->ImportDatei();
            const String nurName = ExtractFileName(quelle);
            const String ziel = ImportOrdner() + nurName;
            if (quelle != ziel && !KopiereAltesLogbuch(quelle, ziel)) {
                zurueck();
                return false;
            }
            TLZuvuzev neu = ll;
            neu.ImportDatei = StringToAnsi(nurName);
            temp->setLL(neu);
            temp->setName(Uebersetze(u"Log aus ") + nurName);
            const Integer uebernommen = UebernimmZuvuzevAlt(*temp, OnImportFortschritt, &lauf.vermerke);
            if (uebernommen <= 0) {
                Prot(u"Import Uebernahme fehlgeschlagen: " + nurName);
                zurueck();
                return false;
            }
            // The logbook taken over stays the active one; nothing of the temporary one is left.
            temp.reset();
            LoescheLogbuch(tempNr);
            zielNr = uebernommen;
            Projecte().setAktProject(uebernommen, false);
            if (TdbProject* p = Projecte().getAktProject()) p->setFlush(aktivFlush);
            return true;
        }
    }

    // 7. the file is read
    temp->Change(eDBChangeStd, u"EinlesenUndKonvertierenAndereAlsKV Temp1");
    Prot(u"Import " + String(r.ceqslssetzen_b ? u"ja" : u"nein") + u" " + String(1, r.eqslsc_c ? r.eqslsc_c : u' ') +
         u" " + String(r.ceqslrsetzen_b ? u"ja" : u"nein") + u" " + String(1, r.eqslrc_c ? r.eqslrc_c : u' '));

    // 8. the target
    std::unique_ptr<TdbProject> ziel = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (r.rImportneulog_b) {
        const TLogVorgabe alt = dbProjectFest->getLogVorgabe_();
        const String name = Uebersetze(u"Log aus ") + temp->ImportDatei();
        if (!LogbuchAnlegen(*ziel, name)) {
            lauf.fehler = Uebersetze(u"Das neue Logbuch konnte nicht angelegt werden.");
            Messages().qkAchtung(Uebersetze(u"Import"), lauf.fehler);
            zurueck();
            return false;
        }
        TLogVorgabe lv = ziel->getLogVorgabe_();
        lv.DLDOK = alt.DLDOK;
        ziel->setLogVorgabe(lv);
        ziel->Change(eDBChangeStd, u"EinlesenUndKonvertierenAndereAlsKV Ziel1");
    } else {
        if (!ziel->FindeNr(startNr)) {
            zurueck();
            return false;
        }
        ziel->setAbgleichnachimport(art != 12);
        ziel->Change(eDBChangeStd, u"EinlesenUndKonvertierenAndereAlsKV Ziel2");
    }
    zielNr = ziel->autore();
    Projecte().setAktProject(zielNr, false);

    bool abbruch = false;
    auto melde = [&](enumImportFortschritt m, Integer akt, Integer ges, const String& text) {
        if (OnImportFortschritt) OnImportFortschritt(m, akt, ges, text, 0, 0, String(), abbruch);
    };

    // 9. the keys of the QSOs the service has confirmed already
    std::unique_ptr<TStringList> bestaetigt;
    if (art == 12 && auswebQSOAustausch && woher != eExternOnlineLogWeb && woher != eExternOnlineLogApi &&
        r.eqslrc_c != 0) {
        bestaetigt = std::make_unique<TStringList>(dupIgnore, true, true);
        const String text = Uebersetze(u"Lade Zuvuzev für Abgleich");
        melde(eImportFAndereCache, 0, 0, text);
        TdbQSO q(&ziel->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        Integer n = 0;
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok; ok = q.Naechste(true, true)) {
            if (q.LbGet(12).find(r.eqslrc_c) != String::npos)
                bestaetigt->Add(q.LbGet(1) + q.LbGet(2) + q.LbGet(17) + q.LbGet(16) + q.LbGet(28));
            if (++n % 100 == 0) melde(eImportFAndereCache, n, 0, text);
        }
    }

    // 10. the QSL letters of a HAMLOG log
    const enumDBFlushMode tempFlush = temp->getFlush();
    temp->setFlush(eDBFlushJa);
    bool hamlog = false;
    if (temp->ZuvuzevProgramm().find(u"HAMLOG") != String::npos)
        hamlog = Messages().qkJaNeinFrage(
            Uebersetze(u"Import"), Uebersetze(u"Korvane ersetzt die Zeichen für eingegangene QSL:"),
            Uebersetze(u"   J (bisher) bleibt frei") + u"\r\n" + Uebersetze(u"   N (bisher) bleibt N") + u"\r\n" +
                Uebersetze(u"   E (bisher) wird zu J.") + u"\r\n" +
                Uebersetze(u"Außerdem wird für ausgehende QSL ersetzt: A (bisher) zu S .") + u"\r\n" +
                Uebersetze(u"Soll Korvane diese Ersetzung durchführen?"),
            false);

    // 11. the tables of the walk
    TStringList statistik;
    std::unique_ptr<TStringList> neu, nicht, frueher;
    TProtokollDateien prot{kuerzel, ProtokollName(ziel->Name())};
    if (art == 12) {
        neu = std::make_unique<TStringList>();
        nicht = std::make_unique<TStringList>();
        frueher = std::make_unique<TStringList>(dupIgnore, true, true);
        Lade(*frueher, prot.Alt());
        Lade(*nicht, prot.NichtZugeordnet());
    }
    Integer genommen = 0;
    {
        TdbQSO tempQSO(&temp->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // The walk takes each temporary row's values from its record: the rows are read forward,
        // record and row id only, and a column is converted only when something asks for it. The
        // driver serves the program's other tables of the kind, which read whole rows again once
        // the walk ends.
        tempQSO.SpaltenBeiBedarf(true);
        tempQSO.NurBildLesen(true);
        struct TLeseArtZurueck {
            TdbQSO& t;
            ~TLeseArtZurueck() {
                t.NurBildLesen(false);
                t.SpaltenBeiBedarf(false);
            }
        } leseArtZurueck{tempQSO};
        TdbQSO zielQSO(&ziel->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TdbQSO zielQSO2(&ziel->QSOSicht(), zielQSO.GetTyp(), eDBFlushNein, eTreiberSQLite);
        TdbQSO abgleich1(&ziel->QSOSicht(), zielQSO.GetTyp(), eDBFlushNein, eTreiberSQLite);
        TdbQSO abgleich2(&ziel->QSOSicht(), zielQSO.GetTyp(), eDBFlushNein, eTreiberSQLite);
        TdbCall callBuch(eCallCB, eTreiberSQLite, eDBFlushNein), callNotiz(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
        TdbUSStateCounty county(eUSCounty, eTreiberSQLite);
        TdbPrefix prefix(ePrefix), prefixEig(ePrefixEig), prefixSpecial(ePrefixSpecial), prefixCty(ePrefixCty);
        // A prefix the table lacks is answered from its sorted list, without a search of the table.
        for (TdbPrefix* t : {&prefix, &prefixEig, &prefixSpecial, &prefixCty}) t->InitPrefixCache(true);
        Statistik().StatistikCache(ziel.get(), true);
        struct TStatEnde {
            TdbProject* p;
            ~TStatEnde() { Statistik().StatistikCache(p, false); }
        } statEnde{ziel.get()};
        TCacheKlammer cacheZiel(zielQSO, false, true);

        TImportQSOLauf l;
        l.ziel = ziel.get();
        l.temp = temp.get();
        l.zielQSO = &zielQSO;
        l.tempQSO = &tempQSO;
        l.zielQSO2 = &zielQSO2;
        l.prefix = &prefix;
        l.prefixEig = &prefixEig;
        l.prefixSpecial = &prefixSpecial;
        l.prefixCty = &prefixCty;
        l.einstellung = einstellung.get();
        l.rec = &r;
        l.hamlog = hamlog;
        l.woher = woher;
        l.callBuch = &callBuch;
        l.callNotiz = &callNotiz;
        l.county = &county;
        l.neu = neu.get();
        l.nichtZugeordnet = nicht.get();
        l.frueherNichtZugeordnet = frueher.get();
        l.zuordnungsfehler = &eqslzuordnungsfehler;
        l.abgleich1 = &abgleich1;
        l.abgleich2 = &abgleich2;
        l.bestaetigt = bestaetigt.get();
        l.statistik = &statistik;
        // The per-QSO protocol lines are made only where a protocol writes them.
        l.protokoll = ProtokollAktiv || IsProtocolBuild();

        // 12. the walk
        // Without the QSL suggestion and the confirmation matching nothing of the walk reads the
        // target's QSOs but the existing-QSO test, and where the statistics are not counted QSO by
        // QSO an added QSO needs nothing of its row: the QSOs are kept and stored in blocks, which
        // stores many rows with one statement. The test stores the block before it searches for a
        // base call the block holds, so that it finds every QSO added before. Every row of an open
        // block waits with its outcome until the block is stored, so that a QSO refused there
        // ends the walk where it stood, as if each had been stored on its own.
        const bool blockweise = !r.eautoqsl_b && art != 12 &&
                                (r.eaktualisierenStatistikvoll_b || !StatistikRolle().Registriert()) &&
                                zielQSO.BlockweiseEinfuegen(true);
        struct TOffen {
            Integer satz;
            String call, grund;
            bool qso;  // an added QSO, kept in the block; else a row listed with grund
        };
        std::vector<TOffen> offen;
        std::vector<Int64> ids;
        Integer offeneQSOs = 0;
        Integer vorherOffen = 0;  // the QSOs kept before the row at hand
        std::unordered_set<String> offeneBasisCalls;
        melde(eImportFAndereInit, 0, 1000, String());
        Integer n = 0;
        bool ende = false;
        auto vermerke = [&](const String& call, const String& grund) {
            if (!offen.empty() || offeneQSOs > 0 || (blockweise && !ende)) offen.push_back({n, call, grund, false});
            else lauf.vermerke.push_back({n, call, grund});
        };
        // Stores the open block and settles its rows in their order; false when a QSO of it was
        // refused: the walk then ends there, the rows behind it not reached.
        auto schreibeBlock = [&]() -> bool {
            if (offen.empty()) return true;
            ids.clear();
            const Integer gespeichert = offeneQSOs > 0 ? zielQSO.BlockSchreiben(&ids) : 0;
            Integer k = 0;
            bool fehler = false;
            for (const TOffen& o : offen) {
                if (fehler) {
                    lauf.vermerke.push_back({o.satz, o.call, Uebersetze(u"nach einem Speicherfehler nicht erreicht")});
                } else if (!o.qso) {
                    lauf.vermerke.push_back({o.satz, o.call, o.grund});
                } else if (k < gespeichert) {
                    ++k;
                    ++lauf.hinzugefuegt;
                    ++genommen;
                } else {
                    fehler = true;
                    lauf.fehler = Uebersetze(u"QSO konnte nicht gespeichert werden");
                    lauf.vermerke.push_back({o.satz, o.call, lauf.fehler});
                    Prot(u"Import Q Speicherfehler " + o.call);
                }
            }
            if (ersteNr == 0 && !ids.empty()) ersteNr = static_cast<Integer>(ids.front());
            offen.clear();
            offeneQSOs = 0;
            vorherOffen = 0;
            offeneBasisCalls.clear();
            return !fehler;
        };
        if (blockweise && r.cTestVorhanden_b) {
            l.offeneBasisCalls = &offeneBasisCalls;
            l.blockSchreiben = schreibeBlock;
        }
        try {
            for (bool ok = tempQSO.Erste(1, eDBLimitAll, String()); ok; ok = tempQSO.Naechste(true, true)) {
                ++n;
                ++lauf.gelesen;
                // The row's columns are cut once: the call read here and ImportiereQSO share them.
                l.spalten.NeueZeile();
                const String call = kv::detail::TImportZeile(*temp, tempQSO, &l.spalten).Feld(fnRufZ);
                if (ende) {
                    vermerke(call, Uebersetze(lauf.fehler.empty() ? u"nach Abbruch nicht erreicht"
                                                                  : u"nach einem Speicherfehler nicht erreicht"));
                    continue;
                }
                if (abbruch) {
                    if (!schreibeBlock()) {
                        ende = true;
                        vermerke(call, Uebersetze(u"nach einem Speicherfehler nicht erreicht"));
                        continue;
                    }
                    if (Messages().qkJaNeinFrage(u"Korvane", Uebersetze(u"Datenimport"),
                                                 Uebersetze(u"Import der Daten abbrechen?"), false)) {
                        ende = true;
                        vermerke(call, Uebersetze(u"nach Abbruch nicht erreicht"));
                        continue;
                    }
                    abbruch = false;
                }
                if (l.protokoll) Prot(u"Import Q " + IntToStr(n) + u":" + call);
                bool gespeichert = false;
                enumImportQSOAusgang ausgang = eIQVermerkt;
                String grund;
                // (the existing-QSO test may store the block meanwhile: vorherOffen is 0 then)
                vorherOffen = blockweise ? zielQSO.BlockOffen() : 0;
                const bool weiter = ImportiereQSO(l, gespeichert, ersteNr, ausgang, grund);
                const bool behalten = blockweise && ausgang == eIQHinzugefuegt && zielQSO.BlockOffen() > vorherOffen;
                switch (ausgang) {
                    case eIQHinzugefuegt:
                        if (behalten) {
                            offen.push_back({n, call, String(), true});
                            ++offeneQSOs;
                        } else {
                            ++lauf.hinzugefuegt;
                        }
                        break;
                    case eIQUeberschrieben: ++lauf.ueberschrieben; break;
                    case eIQAbgeglichen: ++lauf.abgeglichen; break;
                    case eIQVermerkt: vermerke(call, grund); break;
                }
                if (!weiter) {
                    // The QSOs before this row are stored first; one refused there ended the walk
                    // before this row.
                    if (!schreibeBlock()) {
                        ende = true;
                        continue;
                    }
                    if (speicherFehler_) {
                        lauf.fehler = grund;
                        Prot(u"Import Q Speicherfehler " + call);
                    } else {
                        Prot(u"Import Q Fehlerabbruch" + call);
                    }
                    ende = true;
                    continue;
                }
                if (gespeichert && ausgang == eIQHinzugefuegt && !behalten) ++genommen;
                melde(eImportFAndereProgress, n, 0, String());
                if (abbruch) {
                    Prot(u"Import Q Abbruch");
                    schreibeBlock();
                    ende = true;
                } else if (offeneQSOs >= kImportBlock && !schreibeBlock()) {
                    ende = true;
                }
            }
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TImportFkt.EinlesenUndKonvertierenAndereAlsKV");
            schreibeBlock();
            lauf.fehler = Uebersetze(u"Fehler beim Import");
        }
        schreibeBlock();
        l.offeneBasisCalls = nullptr;
        l.blockSchreiben = nullptr;
        if (blockweise) zielQSO.BlockweiseEinfuegen(false);
        ziel->Change(eDBChangeStd, u"EinlesenUndKonvertierenAndereAlsKV Ziel3");
        if (!cacheZiel.Ende(true) && lauf.fehler.empty()) lauf.fehler = Uebersetze(u"QSO konnte nicht gespeichert werden");
    }
    temp->setFlush(tempFlush);

    // 13. the protocols
    Prot(u"Import SpeicherProt in (impart:" + IntToStr(art) + u")");
    if (art == 12) {
        tseqslimportiertneucount = neu->Count();
        Speichere(*neu, prot.Neu());
        Prot(u"Import SpeicherProt " + prot.Neu() + u" " + IntToStr(neu->Count()));
        Speichere(*nicht, prot.NichtZugeordnet());
        Speichere(statistik, prot.Statistik(art));
    } else {
        StatistikZusammenfassung(statistik);
        Speichere(statistik, prot.Statistik(art));
    }
    {
        TStringList liste;
        for (const TImportVermerk& v : lauf.vermerke) liste.Add(IntToStr(v.Satz) + u";" + v.Call + u";" + v.Grund);
        lauf.listeDatei = prot.Liste();
        Speichere(liste, lauf.listeDatei);
    }
    Prot(u"Import SpeicherProt out");
    melde(eImportFAndereEnd, genommen, 0, String());
    if (!lauf.fehler.empty())
        Messages().qkAchtung(Uebersetze(u"Import"),
                             Uebersetze(u"Der Import wurde mit einem Fehler beendet:") + u"\r\n" + lauf.fehler);

    ziel.reset();
    zurueck();
    return true;
}
