#include "exchange/export/log_export_fkt.h"

#include "core/settings/setups.h"
#include "exchange/export/contest_felder.h"
#include "exchange/export/export_datum.h"
#include "exchange/export/export_datei.h"
#include "exchange/export/log_export_ctrl.h"
#include "exchange/export/log_export_zeile.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/shell_open.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/internet_rolle.h"
#include "ui/menus/tools_fkt.h"

#include <bitset>
#include <cstring>
#include <optional>
#include <vector>

namespace {

TLogExportHooks g_hooks;

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

String Datum(Integer d) { return d > 0 ? String(Dates().DateToDateString(d, u"yyyy-mm-dd")) : String(u"0"); }

enumLbWas ListeVon(enumExportWas was) {
    switch (was) {
    case eExportWasQSO: return eLbExpQSO;
    case eExportWasQSO2: return eLbExpQSO2;
    case eExportWasVorauswahl: return eLbFiVorauswahl;
    case eExportWasAuswahl: return eLbFiAuswahl;
    case eExportWasEingereicht: return eLbFiEingereicht;
    case eExportWasBestaetigt: return eLbFiBestaetigt;
    case eExportWasGesperrt: return eLbFiGesperrt;
    case eExportWasGesamt: return eLbFiGesamt;
    default: return eLbExpLog;
    }
}

// The service whose mark a plain export of the kind sets.
enumExternWebdb ArtMarkeDienst(enumExportArt art) {
    switch (art) {
    case eExportartADIFeQSL: return eExternWebDBEQSL;
    case eExportartADIFLotW: return eExternWebDBLotW;
    case eExportartCSVOnlineLog: return eExternWebDBOnlineLog;
    default: return eExternWebDBNone;
    }
}

String Kuerzel(enumExternWebdb d) {
    if (g_hooks.WebDBKuerzel) return g_hooks.WebDBKuerzel(d);
    return u"undefine";
}

void Oeffne(const String& ziel) {
    if (const auto& go = MessageDialogHooks().Go2Internet) go(ziel);
    else kv::detail::OeffneMitDesktop(ziel);
}

bool IstWebAdresse(const String& s) {
    const String l = LowerCase(Trim(s));
    return l.rfind(u"http://", 0) == 0 || l.rfind(u"https://", 0) == 0;
}

String Prozent(const String& s) {
    static const char* hex = "0123456789ABCDEF";
    const std::string u = StringToUtf8(s);
    std::string r;
    for (unsigned char c : u) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '/' || c == '@') {
            r += char(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return Utf8ToString(r);
}

// One QSO whose QSL-sent mark is saved once the file is written.
struct TMarke {
    Integer ref = 0;
    enumExternWebdb dienst = eExternWebDBNone;
    Char ersetze = 0, ersatz = 0;
};

}  // namespace

TLogExportHooks& LogExportHooks() { return g_hooks; }

bool SetzeQSLMarke(TdbProject* logbuch, TdbQSO& q, enumExternWebdb dienst, Char ersetze, Char ersatz) {
    if (!logbuch) return false;
    Char marke = dienst == eExternWebDBNone ? Char(logbuch->cexportnormalsent()) : Char(logbuch->webdbexportsent(dienst));
    if (ersatz != 0) marke = ersatz;
    if (marke == 0) return false;
    setQSLRS(q, 13, marke, ersetze, false);
    return true;
}

TLogExportHooks LogExportStandardHooks() {
    TLogExportHooks h;
    h.SetzeQSLs = [](TdbProject* logbuch, TdbQSO& q, enumExternWebdb dienst, Char ersetze, Char ersatz) {
        if (!SetzeQSLMarke(logbuch, q, dienst, ersetze, ersatz)) return false;
        return q.Change(eDBChangeStd);
    };
    h.WebDBKuerzel = [](enumExternWebdb d) -> String {
        switch (d) {
        case eExternWebDBEQSL: return u"EQSL";
        case eExternWebDBLotW: return u"LOTW";
        case eExternWebDBOnlineLog: return u"ONLINELOG";
        case eExternWebDBClubLog: return u"ClubLog";
        case eExternWebDBQRZ: return u"QRZ";
        case eExternWebDBDCL: return u"DCL";
        case eExternWebDB4: return u"WebDB4";
        case eExternWebDB5: return u"WebDB5";
        default: return u"undefine";
        }
    };
    return h;
}

enumExternWebdb WohinDienstNichtExport(enumExtern wohin) {
    switch (wohin) {
    case eExternLotw: return eExternWebDBLotW;
    case eExternEQSLWeb:
    case eExternEQSLApi: return eExternWebDBEQSL;
    case eExternOnlineLogWeb:
    case eExternOnlineLogApi: return eExternWebDBOnlineLog;
    case eExternClubLogWeb:
    case eExternClubLogApi: return eExternWebDBClubLog;
    case eExternQRZWeb:
    case eExternQRZApi: return eExternWebDBQRZ;
    case eExternWebDB3Web:
    case eExternWebDB3Api: return eExternWebDBDCL;
    case eExternWebDB4Web:
    case eExternWebDB4Api: return eExternWebDB4;
    case eExternWebDB5Web:
    case eExternWebDB5Api: return eExternWebDB5;
    default: return eExternWebDBNone;
    }
}

enumExternWebdb WohinDienstMarke(enumExtern wohin) {
    switch (wohin) {
    case eExternLotw: return eExternWebDBLotW;
    case eExternEQSLWeb: return eExternWebDBEQSL;
    case eExternOnlineLogWeb: return eExternWebDBOnlineLog;
    default: return eExternWebDBNone;
    }
}

String ExportMailtoAdresse(const String& adresse, const String& eigCall, const String& datei) {
    return u"mailto:" + Prozent(Trim(adresse)) + u"?subject=" + Prozent(u"Exportdatei von " + eigCall) +
           u"&body=" + Prozent(u"Fuegen Sie jetzt als EMail-Anlage die folgende Datei ein: " + datei);
}

TLogExportSchreiber::TLogExportSchreiber(TdbProject* dbProject) : dbProjectFest(dbProject) {}
TLogExportSchreiber::~TLogExportSchreiber() = default;

void TLogExportSchreiber::InitMitDaten(TdbProject* dbProject) { dbProjectFest = dbProject; }

std::unique_ptr<TLogExportFkt> LogExportInitDirekt(TdbProject* dbProject) {
    return std::make_unique<TLogExportSchreiber>(dbProject);
}

bool TLogExportSchreiber::QSOPruefen(enumExtern eWohin, TdbQSO& q, bool exclude, Integer von, Integer bis, bool einzeln,
                                     bool keindl) {
    const enumExternWebdb d = WohinDienstNichtExport(eWohin);
    const String L = d == eExternWebDBNone ? dbProjectFest->sexportqslnicht() : dbProjectFest->webdbexportnicht_(d);
    if (exclude && !L.empty()) {
        for (Char c : L)
            if (c != u' ' && getQSLRS(q, 13, c) != 0) return false;
    }
    if (!einzeln) {
        if (von > 0 || bis > 0) {  // without a range the date is not read
            const String text = Trim(q.LbGet(1));
            Integer jahr = 0, monat = 0, tag = 0;
            const Integer datum = ExportDatumTeile(text, jahr, monat, tag) ? ExportTagNummer(jahr, monat, tag)
                                                                            : Dates().DateStringToDate(text, u"yyyy-mm-dd");
            if (von > 0 && datum < von) return false;
            if (bis > 0 && datum > bis) return false;
        }
        if (keindl && UpperCase(Trim(q.LbGet(3))) == u"DL") return false;
    }
    return true;
}

String TLogExportSchreiber::BaueAuswahlSQL(enumExtern eWohin, bool exclude, Integer von, Integer bis, const String& C) {
    auto und = [](const String& a, const String& b) {
        if (!a.empty() && !b.empty()) return a + u" AND " + b;
        return a + b;
    };
    const enumExternWebdb d = WohinDienstNichtExport(eWohin);
    const String L = d == eExternWebDBNone ? dbProjectFest->sexportqslnicht() : dbProjectFest->webdbexportnicht_(d);
    const TQSOProjekt* p = &dbProjectFest->QSOSicht();
    String Q, A, B;
    if (exclude && !L.empty()) {
        String liste;
        for (Char c : L)
            if (c != u' ') liste += String(1, c) + u",";
        if (!liste.empty()) Q = oMatchQSO->ErstelleSQL(13, eMatchEnthaeltNicht, liste, p, true, eStrNoTest);
    }
    if (von > 0) A = oMatchQSO->ErstelleSQL(1, eMatchGroesserGleich, Datum(von), p, true, eStrNoTest);
    if (bis > 0) B = oMatchQSO->ErstelleSQL(1, eMatchKleinerGleich, Datum(bis), p, true, eStrNoTest);
    return und(und(Q, und(A, B)), C);
}

bool TLogExportSchreiber::SpeichereDatei(TStringList& zeilen, const String& datei) {
    // The file is written beside the target and moved over it: an existing file stays whole until
    // the new one is complete, and is never deleted first.
    for (int versuch = 0; versuch < 2; ++versuch) {
        try {
            SpeichereExportDatei(zeilen, datei, false);
            return true;
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TLogExportFkt.Execute");
            const String ordner = FileBase().JustPathname(datei);
            if (!ordner.empty() && !DirectoryExists(ordner)) {
                Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u"\r\n" +
                                    Uebersetze(u"Zielordner existiert nicht.") + u"\r\n(" + ordner + u")");
                return false;
            }
            if (versuch == 0) continue;  // a passing failure: once more, then the box below
            Prot(u"Export Fehler Datei kann nicht erstellt werden (" + datei + u")");
            if (FileExists(datei))
                Messages().qkFehler(Uebersetze(u"Datei kann nicht überschrieben werden.") + u"\r\n" +
                                    Uebersetze(u"Evtl. ist Zieldatei in einem anderen Programm geöffnet oder "
                                               u"Schreibschutz im Zielordner.") +
                                    u"\r\n(" + datei + u")");
            else
                Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u"\r\n" +
                                    Uebersetze(u"Evtl. ist Zieldatei in einem anderen Programm geöffnet oder "
                                               u"Schreibschutz im Zielordner.") +
                                    u"\r\n(" + datei + u")");
        }
    }
    return false;
}

void TLogExportSchreiber::NachExport(Byte nach, const String& adresse, const String& datei) {
    const String call = ExportEigenerCall(dbProjectFest, true);
    const String ordner = FileBase().ExtractFilePath(datei);
    switch (nach) {
    case 2:
        Internet().SendMail(Uebersetze(u"Exportdatei von") + u" " + call,
                            Uebersetze(u"In der Anlage dieser EMail befindet sich die Datei von") + u" " + call + u".",
                            adresse, adresse, datei, datei, true, false);
        break;
    case 3:
        Messages().qkWeiter(Uebersetze(u"Export"), Uebersetze(u"E-Mail-Versand der Exportdatei"),
                            Uebersetze(u"Korvane öffnet jetzt das EMail-Programm.") + u" \r\n" +
                                Uebersetze(u"Gleichzeitig wird das Ordnerfenster mit der Exportdatei geöffnet.") +
                                u"\r\n" +
                                Uebersetze(u"Ziehen Sie die Datei mit gedrückter Maustaste in das EMail-Fenster oder "
                                           u"das entsprechende Eingabefeld."),
                            false);
        Oeffne(ExportMailtoAdresse(adresse, call, datei));
        break;
    case 4:
        Messages().qkWeiter(Uebersetze(u"Export"), Uebersetze(u"Web-Upload der Exportdatei"),
                            Uebersetze(u"Korvane öffnet jetzt den Webbrowser.") + u"\r\n" +
                                Uebersetze(u"Gleichzeitig wird das Ordnerfenster mit der Exportdatei geöffnet.") +
                                u"\r\n" +
                                Uebersetze(u"Falls die Webseite das unterstützt, ziehen Sie die Datei mit der Maus in "
                                           u"das entsprechende Eingabefeld des Webbrowser-Fensters."),
                            false);
        // Only a web page is handed on: any other scheme could start a program of the system.
        if (IstWebAdresse(adresse)) Oeffne(Trim(adresse));
        break;
    default: break;
    }
    if ((nach == 1 || nach == 3 || nach == 4) && !ordner.empty()) Oeffne(ordner);
}

Integer TLogExportSchreiber::Execute(enumExportWas was, Integer SortIndex, void*, enumExtern eWohin, bool& eqslsetze,
                                     TqkBrow* brow, bool vonwebQSOAustausch, TdbQSO* EinQSO,
                                     const AnsiString& contestname, bool keindl) {
    NurUIThread("TLogExportFkt.Execute");
    const String K = vonwebQSOAustausch ? u"WEBDB" + Kuerzel(WohinDienstMarke(eWohin)) : String();
    Prot(u"Exportex " + K + u" in");
    if (!dbProjectFest) dbProjectFest = Projecte().getAktProject();
    auto ende = [&](Integer r) {
        Prot(u"Exportex " + K + u" " + IntToStr(r));
        return r;
    };
    if (!dbProjectFest) return ende(-1);
    const bool selektion = brow && brow->internselect_anzmarkiert() > 1;
    const String contest = AnsiToString(contestname);

    // Settings.
    TLogExportWerte w;
    bool ok = false;
    try {
        TLogExportEingCtrl ctrl(dbProjectFest);
        ctrl.setupid = setupid;
        ok = ctrl.Execute(was, eWohin, selektion, w, contest, vonwebQSOAustausch);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogExportFkt.Execute");
        ok = false;
    }
    if (!ok) {
        Prot(u"Exportex " + K + u" out (false)");
        return ende(-1);
    }
    if (w.exportdatei.empty()) {
        Prot(u"Exportex " + K + u" out (DN=\"\")");
        return ende(-1);
    }
    const enumExportArt art = w.art;

    // Contest values.
    String RST2, RST3, RST4;
    bool NurRST = false;
    if (art == eExportartCabrillo || art == eExportartSTF) {
        TContestExportFelderCtrl c(Application, dbProjectFest);
        if (!c.Execute()) return ende(-1);
        RST2 = c.RST2;
        RST3 = c.RST3;
        RST4 = c.RST4;
        NurRST = c.NurRST;
    }

    // Header.
    TLogExportFormate formate(dbProjectFest);
    const Integer n = formate.AnzahlKontrollwerte(RST2, RST3, RST4, NurRST);
    TStringList zeilen;
    TdbPrefix prefix(ePrefix);
    Prot(u"Exportex " + K + u" 2");
    formate.SchreibeKopfADIF(art, eWohin, zeilen, n);

    // Table.
    const enumLbWas lbWas = ListeVon(was);
    std::unique_ptr<TdbQSO> tabelle;
    TdbQSO* q = EinQSO;
    if (!q) {
        tabelle = std::make_unique<TdbQSO>(&dbProjectFest->QSOSicht(), lbWas, eDBFlushNein, eTreiberSQLite);
        tabelle->SpaltenBeiBedarf(true);
        tabelle->NurBildLesen(true);
        q = tabelle.get();
    }
    // The logbook's driver serves the program's other tables of the kind: they read whole rows
    // again once this run ends.
    struct TLeseArtZurueck {
        std::unique_ptr<TdbQSO>& t;
        ~TLeseArtZurueck() {
            if (!t) return;
            t->NurBildLesen(false);
            t->SpaltenBeiBedarf(false);
        }
    } leseArtZurueck{tabelle};

    // Export columns of this run.
    TLZuvuzev* ll = dbProjectFest->getLLP();
    Byte alt1[52] = {}, alt2[20] = {};
    if (ll) {
        std::memcpy(alt1, ll->ExportSpaltenIndexe, sizeof alt1);
        std::memcpy(alt2, ll->ExportSpaltenIndexe2, sizeof alt2);
        std::memcpy(ll->ExportSpaltenIndexe, w.spalten.data(), sizeof alt1);
        std::memcpy(ll->ExportSpaltenIndexe2, w.spalten2.data(), sizeof alt2);
        dbProjectFest->Change(eDBChangeStd, u"LogExportFkt.Execute");
    }
    const bool behaeltSpalten = art == eExportartADIF || art == eExportartCSV || art == eExportartTXT;
    auto spaltenZurueck = [&] {
        if (behaeltSpalten || !ll) return;
        std::memcpy(ll->ExportSpaltenIndexe, alt1, sizeof alt1);
        std::memcpy(ll->ExportSpaltenIndexe2, alt2, sizeof alt2);
        dbProjectFest->Change(eDBChangeStd, u"LogExportFkt.Execute2");
    };

    Integer anzahl = 0;
    bool abbruch = false, geschrieben = false;
    try {
        auto callDaten = std::make_unique<TExportCallDaten>(dbProjectFest);

        // Condition.
        Integer von = w.exportvon, bis = w.exportbis;
        String C;
        if (!contest.empty()) {
            C = oMatchQSO->ErstelleSQL(29, eMatchGleich, contest, &dbProjectFest->QSOSicht(), true, eStrNoTest);
            von = 0;
            bis = 0;
        }
        String sql = BaueAuswahlSQL(eWohin, w.qslnicht, von, bis, C);
        if (selektion) sql.clear();

        // First record.
        auto markiert = [&](bool erste) {
            for (bool m = erste ? brow->internselect_erste() : brow->internselect_naechste(); m;
                 m = brow->internselect_naechste()) {
                if (!brow->internselect_getDBFeld() || !brow->dbFeld) continue;
                if (q->FindByRef(brow->dbFeld->getWorkRefNr())) return true;
            }
            return false;
        };
        bool da;
        if (EinQSO) da = true;
        else if (selektion) da = markiert(true);
        else if (IstSotaArt(art)) da = q->Erste(eKDatum, eDBLimitAll, sql);
        else if (SortIndex >= 1) da = q->Erste(Integer(SortIndex), eDBLimitAll, sql);
        else da = q->Erste(eKAll, eDBLimitAll, sql);
        // The marked records keep their own order: the date search positions a plain run only.
        if (SortIndex == 6 && von > 0 && !EinQSO && !selektion && C.empty())
            da = SearchDatum(*q, von, bis, eDBLimitAllErzwingen, eDBSearchCheckedAlle);

        // Count.
        const Integer gesamt = EinQSO ? 1 : selektion ? brow->internselect_anzmarkiert() : q->RecordCount();
        if (onFortschritt) onFortschritt(eExportFInit, 0, gesamt, K, abbruch);
        Integer lfd = 1;
        Prot(u"Exportex " + K + u" " + IntToStr(Integer(eWohin)) + u" " + Datum(von) + u" " + Datum(bis));

        const bool markierbar = eWohin != eExternEQSLApi &&
                                (was == eExportWasLog || was == eExportWasQSO || was == eExportWasQSO2);
        Char ersetze = 0, ersatz = 0;
        std::vector<TMarke> marken;
        TExportZeilenOptionen o;
        o.art = art;
        o.eWohin = eWohin;
        o.was = was;
        o.lbWas = lbWas;
        o.checkqslcomment_checked = w.qslcomment;
        o.checkqslcomment2_checked = w.qslcomment2;
        o.checkqslcomment3_checked = w.qslcomment3;
        o.checkqslcomment4_checked = w.qslcomment4;
        o.checkendzeit_checked = w.endzeit;
        o.checkfsk_checked = w.fskrtty;
        o.checkft4varasubmode_checked = w.ft4varasubmode;
        o.ExportQSLr_s = w.qslr;
        o.ExportQSLszuY_s = w.qslszuY;
        o.ExportQSLszuN_s = w.qslszuN;
        o.dbPrefix = &prefix;
        o.RST2 = RST2;
        o.RST3 = RST3;
        o.RST4 = RST4;
        o.NurRST = NurRST;
        o.checkstationcallsign_checked = w.stationcallsign;

        // The QSO lines go into the list in blocks of many lines joined by CR LF: the file gets the
        // same bytes, and the list holds a few long texts instead of one per QSO.
        struct TZeilenBlock {
            TStringList& zeilen;
            String text;
            bool offen = false;  // text holds at least one line
            void Zeile(const String& z, const char16_t* ende = u"") {
                if (offen) text += u"\r\n";
                text += z;
                text += ende;
                offen = true;
                if (text.size() >= 1 << 15) Fertig();
            }
            void Fertig() {
                if (!offen) return;
                zeilen.Add(text);
                text.clear();
                offen = false;
            }
        } block{zeilen, {}};
        block.text.reserve((1 << 15) + 2048);

        // The line per QSO is built only for a protocol that writes it.
        const bool protokoll = ProtokollAktiv || IsProtocolBuild();
        // The walk's logbook and its layout stay the same: its field list is looked at once.
        std::bitset<256> feldliste;
        q->Feldzugriff().FeldlisteNummern(feldliste);
        while (da && !abbruch) {
            // The table stays on this QSO until the next step: its fields come from one walk of the record.
            std::optional<TQSOLeseFenster> fenster;
            fenster.emplace(q->Feldzugriff(), &feldliste);
            if (QSOPruefen(eWohin, *q, w.qslnicht, von, bis, EinQSO != nullptr, keindl)) {
                callDaten->Setze(*q, o);
                o.lfdNr = lfd;
                String kopf, anzeige;
                String zeile = formate.GetExportZeile(*q, o, kopf, anzeige);
                smeld.clear();
                kv::detail::HaengeZahlAn(smeld, lfd);
                smeld += u';';
                kv::detail::HaengeZahlAn(smeld, gesamt);
                smeld += u';';
                smeld += anzeige;
                smeld += K;
                if (onFortschritt) onFortschritt(eExportFProgress, lfd, gesamt, anzeige + K, abbruch);
                if (abbruch) break;
                ++lfd;
                eqslsetze = w.qslsentsetzen;
                const bool tausch = !w.qslszuX1.empty() && !w.qslszuX2.empty();
                if ((w.qslsentsetzen || tausch) && markierbar) {
                    if (tausch) {
                        ersetze = w.qslszuX1[0];
                        ersatz = w.qslszuX2[0];
                    }
                    const enumExternWebdb dienst = eWohin == eExternNichts ? ArtMarkeDienst(art) : WohinDienstMarke(eWohin);
                    marken.push_back({q->getWorkRefNr(), dienst, ersetze, ersatz});
                }
                if (protokoll)
                    Prot(u"Export QSLS:" + String(w.qslsentsetzen ? u"J " : u"N ") + String(q->cached ? u"J " : u"N ") +
                         (ersetze ? String(1, ersetze) : String()) + u" " + (ersatz ? String(1, ersatz) : String()) + u" " +
                         q->LbGet(13) + u" " + q->LbGet(2));
                if (!kopf.empty() && !IstADIFArt(art)) block.Zeile(kopf);
                if (!zeile.empty()) {
                    if (IstADIFArt(art)) block.Zeile(zeile, u"<EOR>");
                    else if (art == eExportartCabrillo) block.Zeile(u"QSO: " + zeile);
                    else block.Zeile(zeile);
                    ++anzahl;
                }
            }
            fenster.reset();
            if (EinQSO) break;
            da = selektion ? markiert(false) : q->Naechste(false, true);
        }

        // End lines and the file.
        block.Fertig();
        if (art == eExportartSTF) zeilen.Add(u"EndQSOList");
        if (art == eExportartCabrillo) zeilen.Add(u"END-OF-LOG:");
        if (art == eExportartEDI) TLogExportFormate::SetzeEDIAnzahl(zeilen, anzahl);
        if (!abbruch) {
            geschrieben = SpeichereDatei(zeilen, w.exportdatei);
            if (!geschrieben) anzahl = 0;
        }
        callDaten.reset();
        if (abbruch) anzahl = 0;
        if (onFortschritt)
            onFortschritt(eExportFEnd, 0, gesamt, IntToStr(anzahl) + u" " + Uebersetze(u"QSOs exportiert") + u"." + K,
                          abbruch);
        if (abbruch) anzahl = 0;

        // The marks, all in one transaction, once the file is whole and the run was not cancelled.
        if (geschrieben && !abbruch && !marken.empty()) {
            const bool liste = was == eExportWasQSO || was == eExportWasQSO2;
            std::unique_ptr<TdbQSO> lb;
            if (liste) lb = std::make_unique<TdbQSO>(&dbProjectFest->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            // Our own table changes only the record and the mark's columns of each QSO.
            if (tabelle) q->NurGeaenderteSpalten(true);
            TCacheKlammer klammer(*q, false, false);
            std::unique_ptr<TCacheKlammer> klammerLb;
            if (lb) klammerLb = std::make_unique<TCacheKlammer>(*lb, false, false);
            for (const TMarke& m : marken) {
                // Each mark reads only the QSO's record and writes the record and its mark's columns.
                if (!EinQSO && !q->FindeZumAendern(m.ref)) continue;
                if (!g_hooks.SetzeQSLs || !g_hooks.SetzeQSLs(dbProjectFest, *q, m.dienst, m.ersetze, m.ersatz)) continue;
                if (!lb) continue;
                if (lb->FindWithHauptKeyStr(q->getHauptKeyStr())) {
                    if (!lb->CopyFrom(q, eDBcopyChange, false, String(), false))
                        Messages().qkFehler(Uebersetze(u"Änderung im Originallogbuch nicht erfolgt"));
                } else {
                    Messages().qkFehler(Uebersetze(u"Originaleintrag nicht gefunden"));
                }
            }
            if (klammerLb) klammerLb->Ende(true);
            klammer.Ende(true);
            if (tabelle) q->NurGeaenderteSpalten(false);
        }

        if (eWohin == eExternNichts)
            Messages().qkFertig(Uebersetze(u"Zuvuzevexport:"), Uebersetze(u"Export beendet.") + u" " + IntToStr(anzahl) +
                                                                    u" " + Uebersetze(u"QSOs wurden exportiert."));
        if (geschrieben && (art == eExportartCabrillo || art == eExportartEDI || art == eExportartSTF)) {
            String text;
            ToolsFkt().EingabeMemo(Uebersetze(u"Contest"), nullptr, text, w.exportdatei, true, true, true, String(),
                                   nullptr, String());
        }
    } catch (...) {
        spaltenZurueck();
        ende(anzahl);
        throw;
    }
    const Integer ergebnis = abbruch ? 0 : anzahl;
    ende(ergebnis);
    spaltenZurueck();
    if (tabelle) {
        tabelle->NurBildLesen(false);
        tabelle->SpaltenBeiBedarf(false);
    }
    tabelle.reset();

    if (!abbruch && art == eExportartADIFQSLnet) {
        const String ordner = FileBase().GetDir();
        String anhang = w.exportdatei;
        const String temp = Setups().getDirs()->DirTemp;
        if (!FileBase().IstRootDir(anhang) && anhang.find(temp) == String::npos) anhang = temp + anhang;
        const String call = ExportEigenerCall(dbProjectFest, true);
        Internet().SendMail(u"Log von " + call, Uebersetze(u"Log von") + u" " + call, u"QSLnet", String(), anhang,
                            anhang, true, false);
        FileBase().ChDir(ordner, false);
    }
    const bool nachErlaubt = eWohin == eExternNichts || eWohin == eExternXPressADIF ||
                             eWohin == eExternXPressCabrillo || eWohin == eExternXPressEDI ||
                             eWohin == eExternXPressSTF;
    if (!abbruch && nachErlaubt && geschrieben) NachExport(w.exportnach, w.exportnachadresse, w.exportdatei);
    Prot(u"Exportex " + K + u" out");
    return ergebnis;
}
