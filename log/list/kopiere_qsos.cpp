#include "log/list/kopiere_qsos.h"

#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_suchen.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/tools_fkt.h"
#include "ui/rightpanel/statistik_rolle.h"

namespace {

struct TQSOKennung {
    String call, datum, utc, mode, band;
};

TQSOKennung Kennung(TdbQSO& q) { return {q.LbGet(2), KopierDatum(q.LbGet(1)), q.LbGet(44), q.LbGet(16), q.LbGet(17)}; }

bool SucheDoppelt(TdbQSO& t, const TQSOKennung& k) {
    return SearchCallDatumUTCminuteModeBand(t, k.call, k.datum, k.utc, k.mode, k.band, eDBLimit1, 0);
}

// Whether the target may hold a duplicate: a QSO of the call (or of the call without a "/digit"
// ending, as the duplicate search tries it) on the same date and UTC minute, found by the exact
// call, date and time key. A call the target never worked at that minute is passed without the
// duplicate search, whose conditions the database cannot answer from an index.
bool KandidatImZiel(TdbQSO& t, const TQSOKennung& k) {
    if (FindeCallDatumUTC(t, k.call, k.datum, k.utc)) return true;
    const size_t n = k.call.size();
    return n >= 3 && k.call[n - 2] == u'/' && k.call[n - 1] >= u'0' && k.call[n - 1] <= u'9' &&
           FindeCallDatumUTC(t, k.call.substr(0, n - 2), k.datum, k.utc);
}

// Takes the source QSO out of its logbook; its counters follow only a delete that succeeded.
bool LoescheQuelle(TKopierSeite& q, bool lauf) {
    Statistik().StatistikSub(q.logbuch, *q.qso);
    const bool ok = lauf ? q.qso->LoescheSchnell() : q.qso->Loesche();
    if (!ok) Statistik().StatistikAdd(q.logbuch, *q.qso);
    return ok;
}

}  // namespace

String KopierDatum(const String& d) {
    const String t = Trim(d);
    if (t.size() == 10 && t[2] == u'.' && t[5] == u'.') return t.substr(6, 4) + u"-" + t.substr(3, 2) + u"-" + t.substr(0, 2);
    return t;
}

String KopierFrageZeile(const String& call, const String& datum, const String& utc) {
    return call + u"    " + datum + u"    " + utc;
}

TKopiereQSOs::TKopiereQSOs() = default;
TKopiereQSOs::~TKopiereQSOs() = default;

TdbQSO& TKopiereQSOs::Suche(TdbProject& ziel) {
    if (!such_ || suchNr_ != ziel.autore()) {
        such_ = std::make_unique<TdbQSO>(&ziel.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        suchNr_ = ziel.autore();
    }
    return *such_;
}

void TKopiereQSOs::ZeigeAnzahl(TKopierSeite& s) {
    if (s.anzahl && s.qso) s.anzahl->SetCaption(IntToStr(s.qso->getAnzQSO()));
}

void TKopiereQSOs::ZeigeMarkiert(TKopierSeite& s) {
    if (s.markiert && dbSelect) s.markiert->SetCaption(IntToStr(dbSelect->TdbBase::Zaehle(u"", u"*")));
}

bool TKopiereQSOs::KopiereEinQSO(TKopierSeite& q, TKopierSeite& z, bool, bool verschieben, bool lauf, bool label) {
    if (!links || !q.qso || !z.qso || !q.logbuch || !z.logbuch) return false;
    // A QSO is never copied onto its own logbook (an overwrite would hit the QSO itself).
    if (q.logbuch->autore() == z.logbuch->autore()) return false;
    bool skip = alleueberspringen, add = allehinzufuegen, over = alleueberschreiben;
    const TQSOKennung k = Kennung(*q.qso);
    // The copy may move the source table's driver: the source QSO is loaded again before it goes.
    const Integer qref = q.qso->getWorkRefNr();
    auto verschiebe = [&] {
        if (!verschieben) return false;
        const bool r1 = q.qso->reloadRef(qref);
        const bool r2 = r1 && LoescheQuelle(q, lauf);
            return r2;
    };
    bool doppelt = false;
    {
        TdbQSO& such = Suche(*z.logbuch);
        doppelt = KandidatImZiel(such, k) && SucheDoppelt(such, k) && such.LbGet(16) == k.mode &&
                  such.LbGet(17) == k.band;
    }
    if (!lauf) such_.reset();
    if (doppelt) {
        if (!skip && !add && !over) {
            switch (ToolsFkt().FrageEinfuegen(KopierFrageZeile(k.call, k.datum, k.utc))) {
            case eEinfuegenUeberschreiben: over = true; break;
            case eEinfuegenAlleUeberschreiben: alleueberschreiben = true; break;
            case eEinfuegenUeberspringen: skip = true; break;
            case eEinfuegenAlleUeberspringen: alleueberspringen = true; break;
            case eEinfuegenHinzufuegen: add = true; break;
            case eEinfuegenAlleHinzufuegen: allehinzufuegen = true; break;
            case eEinfuegenAbbrechen: alleabbruch = true; break;
            default: break;
            }
            skip = skip || alleueberspringen;
            add = add || allehinzufuegen;
            over = over || alleueberschreiben;
        }
        if (skip || alleabbruch) return false;
        if (!add) {
            if (!over) return false;
            // Overwrite: the target table stands on the duplicate, which keeps its record number.
            if (!SucheDoppelt(*z.qso, k)) return false;
            const Integer ref = z.qso->getWorkRefNr();
            Statistik().StatistikSub(z.logbuch, *z.qso);
            const bool ok = z.qso->CopyFrom(q.qso, eDBcopyChange, false, u"", !lauf);
            if (!ok) {
                // The refused overwrite left the duplicate as it was: its counters come back.
                if (z.qso->reloadRef(ref)) Statistik().StatistikAdd(z.logbuch, *z.qso);
                return false;
            }
            Statistik().StatistikAdd(z.logbuch, *z.qso);
            if (verschiebe() && label) ZeigeAnzahl(q);
            return true;
        }
    }
    // A new QSO: the target object leaves the record it stands on, so that the copy takes no
    // record number of its own.
    z.qso->Clear();
    const bool kopiert = z.qso->CopyFrom(q.qso, eDBcopyAdd, z.qso->CopyVorbereitet, u"", !lauf);
    if (!kopiert) return false;
    Statistik().StatistikAdd(z.logbuch, *q.qso);
    if (label) ZeigeAnzahl(z);
    if (verschiebe() && label) ZeigeAnzahl(q);
    return true;
}

void TKopiereQSOs::UebertrageQSOs(TKopierSeite& quelle, TKopierSeite* ziel, bool linksquelle, bool verschieben,
                                  bool loeschen) {
    NurUIThread("TKopiereQSOs.UebertrageQSOs");
    if (!quelle.qso || !quelle.logbuch || InLauf) return;
    if (!loeschen && (!ziel || !ziel->qso || !ziel->logbuch)) return;
    if (!loeschen && ziel->logbuch->autore() == quelle.logbuch->autore()) {
        Messages().qkAchtung(Uebersetze(u"Auswahl ungültig"), Uebersetze(u"Log bereits in der anderen Liste."));
        return;
    }
    if (dbSelect && datselectlinks == linksquelle && dbSelect->TdbBase::Zaehle(u"", u"*") > 0) {
        Lauf(quelle, ziel, linksquelle, verschieben, loeschen);
        return;
    }
    Einzeln(quelle, ziel, verschieben, loeschen);
}

void TKopiereQSOs::Einzeln(TKopierSeite& quelle, TKopierSeite* ziel, bool verschieben, bool loeschen) {
    if (quelle.brow) {
        const Integer ref = quelle.brow->iAktueller() ? quelle.brow->GetCurrentDatRef() : 0;
        if (ref <= 0 || !quelle.qso->reloadRef(ref)) return;
    } else if (quelle.qso->getWorkRefNr() <= 0) {
        return;
    }
    if (loeschen) {
        if (Messages().qkJaNeinFrage(Uebersetze(u"Kopieren von Logbüchern"), Uebersetze(u"Löschen"),
                                     Uebersetze(u"QSO löschen?"), true) &&
            LoescheQuelle(quelle, false)) {
            ZeigeAnzahl(quelle);
            if (quelle.brow) quelle.brow->SetAndUpdateBrowser(quelle.qso->getWorkRefNr(), eBrowRefNaechste, true, String());
        }
    } else {
        const bool ok = KopiereEinQSO(quelle, *ziel, true, verschieben, false, true);
        // "abbrechen" answers this QSO only; the next run starts afresh.
        alleabbruch = false;
        if (ok) {
            if (ziel->brow) ziel->brow->SetAndUpdateBrowser(ziel->qso->getWorkRefNr(), eBrowRefExakt, true, String());
            if (quelle.brow) {
                if (verschieben) quelle.brow->SetAndUpdateBrowser(quelle.qso->getWorkRefNr(), eBrowRefNaechste, true, String());
                else quelle.brow->lwLineDown();
            }
        }
    }
    if (quelle.brow) quelle.brow->RefreshBrow(true);
    if (ziel && ziel->logbuch) ziel->logbuch->Change(eDBChangeFast, u"TKopiereForm.UebertrageQSOs");
    quelle.logbuch->Change(eDBChangeFast, u"TKopiereForm.UebertrageQSOs");
}

void TKopiereQSOs::Lauf(TKopierSeite& quelle, TKopierSeite* ziel, bool linksquelle, bool verschieben, bool loeschen) {
    (void)linksquelle;
    const bool frage = loeschen ? Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), u"",
                                                           Uebersetze(u"Selektierte Datensätze löschen?"), true)
                                : Messages().qkJaNeinFrage(Uebersetze(u"Übernahme"), u"",
                                                           Uebersetze(u"Selektierte Datensätze übernehmen?"), true);
    auto schreibe = [&] {
        if (quelle.brow) quelle.brow->RefreshBrow(true);
        if (ziel && ziel->logbuch) ziel->logbuch->Change(eDBChangeFast, u"TKopiereForm.UebertrageQSOs");
        quelle.logbuch->Change(eDBChangeFast, u"TKopiereForm.UebertrageQSOs");
    };
    if (!frage) {
        schreibe();
        return;
    }
    const bool kopie = !loeschen && ziel;
    InLauf = true;
    StopLauf = false;
    if (kopie) {
        ziel->qso->VorbereitungCopyAddSQL(*quelle.qso);
        Statistik().StatistikCache(ziel->logbuch, true);
    }
    quelle.qso->StartCache(true, true);
    Statistik().StatistikCache(quelle.logbuch, true);
    dbSelect->StartCache(true, true);
    TdbSelect zweit(eSelect, eTreiberSQLite);
    zweit.StartCache(true, true);
    Integer n = 0;
    bool fehler = false;
    try {
        for (bool ok = dbSelect->Erste(1, eDBLimitAll, String()); ok; ok = dbSelect->Naechste(false, true)) {
            ++n;
            if (n % 100 == 0) ZeigeMarkiert(quelle);
            const Integer autore = dbSelect->neuRecSelect.autore;
            if (!quelle.qso->reloadRef(dbSelect->Ref())) continue;
            const bool label = !neuesLayout || n % 100 == 0;
            bool erledigt = false;
            if (loeschen) {
                erledigt = LoescheQuelle(quelle, true);
                if (erledigt && label) ZeigeAnzahl(quelle);
            } else {
                erledigt = KopiereEinQSO(quelle, *ziel, linksquelle, verschieben, true, label);
            }
                    if (erledigt && zweit.FindeNr(autore)) zweit.Loesche();
            if (alleabbruch || StopLauf) {
                // The walk reads on to its end, so that no statement of it holds the mark table's
                // transaction when it ends.
                while (dbSelect->Naechste(false, false)) {
                }
                break;
            }
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKopiereQSOs.Lauf");
        fehler = true;
    }
    such_.reset();
    // The target is stored first; when it could not be, the source and the marks go back to
    // where they were, so that no QSO is lost on a move.
    bool zielOk = true;
    if (kopie) {
        zielOk = ziel->qso->EndCache(true);
        ziel->qso->CopyVorbereitet = false;
        Statistik().StatistikCache(ziel->logbuch, false);
    }
    zweit.EndCache(zielOk);
    dbSelect->EndCache(zielOk);
    const bool quelleOk = quelle.qso->EndCache(zielOk) && zielOk;
    Statistik().StatistikCache(quelle.logbuch, false);
    const bool abbruch = alleabbruch || StopLauf;
    InLauf = false;
    StopLauf = false;
    alleueberspringen = allehinzufuegen = alleueberschreiben = false;
    if (abbruch) alleabbruch = false;
    if (fehler || !quelleOk) {
        // The counters of both logbooks are taken from their tables again.
        quelle.qso->Zaehle(u"", u"*");
        if (kopie) ziel->qso->Zaehle(u"", u"*");
        String text;
        if (!zielOk) text = Uebersetze(u"Die QSOs konnten nicht in das Ziel-Zuvuzev geschrieben werden. Beide Logbücher sind unverändert.");
        else if (!quelleOk) text = Uebersetze(u"Die QSOs wurden übernommen, konnten aber im Quell-Zuvuzev nicht gelöscht werden.");
        else text = Uebersetze(u"Der Vorgang wurde nach einem Fehler abgebrochen. Bereits übernommene QSOs sind in beiden Logbüchern gespeichert.");
        Messages().qkHinweis(Uebersetze(u"Kopieren von QSOs"), Uebersetze(u"Fehler beim Kopieren"), text, false);
    }
    ZeigeMarkiert(quelle);
    if (!abbruch || fehler) {
        if (kopie && ziel->brow) ziel->brow->SetAndUpdateBrowser(ziel->qso->getWorkRefNr(), eBrowRefExakt, true, String());
        if ((verschieben || loeschen) && quelle.brow)
            quelle.brow->SetAndUpdateBrowser(quelle.qso->getWorkRefNr(), eBrowRefNaechste, true, String());
        ZeigeAnzahl(quelle);
        if (kopie) ZeigeAnzahl(*ziel);
    }
    schreibe();
}
