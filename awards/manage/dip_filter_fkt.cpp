#include "awards/manage/dip_filter_fkt.h"

#include "awards/manage/dip_listen_rolle.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/qso/qso_matcher.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <filesystem>
#include <vector>

TDipFilterFkt* oDipFilterFkt = nullptr;

TDipFilterFkt& DipFilterFkt() { return Gestartet(oDipFilterFkt, "TDipFilterFkt"); }

namespace {

String Gross(const String& s) { return Strings().AnsiUpperCase(s); }

// The filter the list controller stands on (0: none).
Integer AktuellerFilter(IDatenBrowCtrl* BrowCtrl) {
    Integer ref = 0;
    if (BrowCtrl && !BrowCtrl->VorAendern(ref)) return -1;
    return ref;
}

}  // namespace

// ---------------------------------------------------------------- TDipFilterFkt

bool TDipFilterFkt::Aendern(Integer aref, TComponent* aowner) {
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    if (!f.FindeNr(aref)) return false;
    const bool geliefert = f.Eig() == u'H';
    DipFilterEingabe().Zeige(aowner, aref, geliefert, geliefert, 0);
    return false;
}

bool TDipFilterFkt::Neu(TComponent* aowner, IDatenBrowCtrl* BrowCtrl, Integer dipNr) {
    Integer ref = 0;
    if (BrowCtrl) {
        // A list without a current record starts an empty filter.
        if (!BrowCtrl->VorAendern(ref)) ref = 0;
    }
    DipFilterEingabe().Zeige(aowner, ref, true, false, dipNr);
    return false;
}

bool TDipFilterFkt::Kopie(TComponent* aowner, IDatenBrowCtrl* BrowCtrl) {
    const Integer ref = AktuellerFilter(BrowCtrl);
    if (ref < 0) return false;
    DipFilterEingabe().Zeige(aowner, ref, true, true, 0);
    if (BrowCtrl) BrowCtrl->NachAendern(false, ref);
    return false;
}

bool TDipFilterFkt::Loeschen(const TStrings& aTS) {
    NurUIThread("TDipFilterFkt.Loeschen");
    if (aTS.Count() == 0) return false;
    const String titel = Uebersetze(u"Löschen"), kopf = Uebersetze(u"Sicherheitsabfrage");
    if (aTS.Count() > 1) {
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"alle selektierten Einträge löschen?"), true)) return false;
    } else {
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        f.Clear();
        f.FindeNr(StrToIntDef(aTS[0], 0));
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"Filter löschen?") + u" (" + f.Name() + u")", true)) return false;
    }
    bool geloescht = false;
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    for (Integer i = 0; i < aTS.Count(); ++i) {
        // A reference that no longer exists leaves nothing to delete.
        if (!f.FindeNr(StrToIntDef(aTS[i], 0))) continue;
        LoescheFilter(f);
        geloescht = true;
    }
    return geloescht;
}

void TDipFilterFkt::LoescheFilter(TdbDipFilter& filter) {
    const Char eig = filter.Eig();
    const Integer ref = filter.RefOrig();
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(StringToUtf8(FilterWertDatei(eig, ref))), ec);
    if (eig == u'E' || eig == u'H') {
        TdbDipFilter quelle(eig == u'E' ? eDipFilterEig : eDipFilterKV, eTreiberSQLite);
        if (quelle.FindeNr(ref)) {
            quelle.Loesche();
            filter.LoescheRegeln(eig);
        }
    }
    filter.Loesche();
}

void TDipFilterFkt::Suche(IDatenBrowCtrl* BrowCtrl) {
    NurUIThread("TDipFilterFkt.Suche");
    if (BrowCtrl && !BrowCtrl->VorSuche()) return;
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    TDatenSucheFilterCtrl s(Application, &f);
    const bool gefunden = s.Execute();
    if (BrowCtrl) BrowCtrl->NachSuche(gefunden, f.getWorkRefNr());
}

Integer TDipFilterFkt::HoleFilterAutore() {
    NurUIThread("TDipFilterFkt.HoleFilterAutore");
    if (!DipListenRolle().Registriert()) {
        ZeigeModulFehlt(u"Diplom-Filter");
        return 0;
    }
    Integer autore = 0;
    try {
        TDipFilterListeCtrl l(Application, true);
        if (l.Execute()) {
            TdbDipFilter f(eDipFilter, eTreiberSQLite);
            if (f.FindeNr(l.UebernahmeRefNr)) autore = f.getAutore();
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipFilterFkt.HoleFilterAutore");
    }
    return autore;
}

void TDipFilterFkt::LeseDiplomInFilterPrim(const IDipKatalogSatz& diplom, TdbDipFilter& filter) {
    filter.setDName(diplom.Name());
    filter.setDAusgeber(diplom.DAusgeber());
    filter.setDPrefix(diplom.DPrefix());
    filter.SpeicherFilter(false, false);
}

void TDipFilterFkt::LeseDiplomInFilter(const IDipKatalogSatz& diplom) {
    const Integer nr = diplom.DipNr();
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    for (bool ok = f.SearchDipNr(nr, eDBLimitAll, eDBSearchCheckedGleich); ok && f.DipNr() == nr; ok = f.Naechste(false, true))
        LeseDiplomInFilterPrim(diplom, f);
}

void TDipFilterFkt::FilterEinlesen() {
    NurUIThread("TDipFilterFkt.FilterEinlesen");
    ProgrammFkt().SQLMonitor(u"TDipFilterFkt.FilterEinlesen in", 1);
    const bool anzeige = ProgrammFkt().SQLMonitorGetSetAnzeige(false);
    try {
        TdbDipFilter arbeit(eDipFilter, eTreiberSQLite);
        const bool schnell = KV7Fkt(eKV7FktSpeed);
        std::unique_ptr<IDipKatalogSatz> katalog;
        if (schnell) katalog = DipListen().OeffneKatalog(eDipDiplomEig);
        {
            TdbDipFilter geliefert(eDipFilterKV, eTreiberSQLite);
            TdbDipFilter eigene(eDipFilterEig, eTreiberSQLite);
            TCacheKlammer cache(arbeit, true, true);
            arbeit.LeereTabelle(false);
            arbeit.UnterdrueckeSQLMonitor(true);
            geliefert.UnterdrueckeSQLMonitor(true);
            eigene.UnterdrueckeSQLMonitor(true);
            try {
                for (bool ok = geliefert.Erste(1, eDBLimitAll, {}); ok; ok = geliefert.Naechste(false, true)) {
                    // The supplied database comes from outside: a filter whose lists or texts do
                    // not fit their fields is not taken into the working list.
                    if (!FilterSatzPasst(geliefert.getRec())) {
                        SchreibeProtokoll(u"TDipFilterFkt.FilterEinlesen: Filter " + IntToStr(geliefert.getAutore()) +
                                          u" passt nicht zu seinen Feldern");
                        continue;
                    }
                    arbeit.Clear();
                    arbeit.CopyFrom(geliefert);
                    arbeit.setRefOrig(geliefert.getAutore());
                    arbeit.setEig(u'H');
                    if (!arbeit.SpeicherFilter(true, true)) continue;
                    if (arbeit.DipNr() <= 0) continue;
                    std::unique_ptr<IDipKatalogSatz> einzeln;
                    if (!schnell) einzeln = DipListen().OeffneKatalog(eDipDiplomEig);
                    IDipKatalogSatz* d = schnell ? katalog.get() : einzeln.get();
                    if (d && d->FindeDipNr(arbeit.DipNr())) LeseDiplomInFilterPrim(*d, arbeit);
                }
                // The own filters as well: without them every own filter would be gone from the
                // working list after a restart, and its evaluations with it.
                for (bool ok = eigene.Erste(1, eDBLimitAll, {}); ok; ok = eigene.Naechste(false, true)) {
                    arbeit.Clear();
                    arbeit.CopyFrom(eigene);
                    arbeit.setRefOrig(eigene.getAutore());
                    arbeit.setEig(u'E');
                    arbeit.SpeicherFilter(true, true);
                }
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TDipFilterFkt.FilterEinlesen");
            }
            arbeit.UnterdrueckeSQLMonitor(false);
            cache.Ende(true);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipFilterFkt.FilterEinlesen");
    }
    ProgrammFkt().SQLMonitorGetSetAnzeige(anzeige);
    filtereingelesen = true;
    ProgrammFkt().SQLMonitor(u"TDipFilterFkt.FilterEinlesen out", 2);
}

// ---------------------------------------------------------------- TDipFilterListeCtrl

TDipFilterListeCtrl::TDipFilterListeCtrl(TComponent* AOwner_, bool MitUebernahme_) {
    browdbfeld = new TdbDipFilter(eDipFilter, eTreiberSQLite);
    DatenFkt = &DipFilterFkt();
    Init(AOwner_, MitUebernahme_, u"liDF", nullptr, false);
    HelpIndex = 700003001;
    Caption = Uebersetze(u"Diplom-Filter");
    MitDruck = false;
}

TDipFilterListeCtrl::~TDipFilterListeCtrl() = default;

void TDipFilterListeCtrl::InitBrowCtrl() {
    if (!DatenListeForm) return;
    BrowCtrl = DipListen().NeuerFilterBrowCtrl(DatenListeForm->Brow, MitUebernahme, browdbfeld, DatenListeForm, ebrLayoutLang);
}

// ---------------------------------------------------------------- TDatenSucheFilterCtrl

TDatenSucheFilterCtrl::TDatenSucheFilterCtrl(TComponent* aowner, TdbDipFilter* db) : TDatenSucheCtrl(aowner), dbDipFilter(db) {}

void DiplomSuchfelderSetzen(TDatenSucheRec& r) {
    r.lwo2_visible = true;
    r.lwo2_caption = Uebersetze(u"Es wird in folgenden Datenfeldern gesucht:");
    r.e1_visible = r.e2_visible = r.e3_visible = true;
    r.e1_caption = Uebersetze(u"Datenfelder");
    r.e2_caption = Uebersetze(u"Ausschreibung");
    r.e3_caption = Uebersetze(u"eigene Notiz");
    r.lwo_visible = false;
    r.ldxcc_visible = r.sapdxcc_visible = r.cdxcc_visible = r.calledxcc_visible = false;
}

void TDatenSucheFilterCtrl::InitDatenRec(TDatenSucheRec& r) {
    TDatenSucheCtrl::InitDatenRec(r);
    DiplomSuchfelderSetzen(r);
}

void TDatenSucheFilterCtrl::gridkopf(String& sKopf, String& sCaption) {
    sCaption = Uebersetze(u"Suche in Filter-Datenbank");
    sKopf = Uebersetze(u"Treffer") + u";" + Uebersetze(u"Nummer") + u";" + Uebersetze(u"Name") + u";" + Uebersetze(u"Bemerkung");
}

bool TDatenSucheFilterCtrl::ErsterDatensatz() { return dbDipFilter && dbDipFilter->Erste(1, eDBLimitAll, String()); }
bool TDatenSucheFilterCtrl::NaechsterDatensatz() { return dbDipFilter && dbDipFilter->Naechste(false, true); }

void TDatenSucheFilterCtrl::PruefeDatensatz(TDatenSucheRec& r) {
    if (!dbDipFilter) return;
    TdbDipFilter& f = *dbDipFilter;
    String kurz, dipPrefix, dipText, eigText;
    if (auto d = DipListen().OeffneKatalog(eDipDiplomEig); d && d->FindeDipNr(f.DipNr())) {
        kurz = d->KurzText();
        dipPrefix = d->DPrefix();
        String t;
        if (r.e2_checked && DipListen().LeseEinenDiplomtext(d->DipText(), t) != 0) dipText = t;
        if (r.e3_checked && DipListen().LeseEinenDiplomtext(d->EigText(), t) != 0) eigText = t;
    }
    const String S = Gross(r.ename_text);
    std::vector<String> felder;  // the data fields, in the order of the exact search
    for (const String& s : {f.Klasse(), f.Bemerkung(), f.DName(), f.DAusgeber(), kurz, dipPrefix}) felder.push_back(s);
    auto enthaelt = [&S](const String& s) { return Gross(s).find(S) != String::npos; };
    bool treffer = enthaelt(f.Name());
    if (!treffer && r.e1_checked)
        for (const String& s : felder)
            if (enthaelt(s)) {
                treffer = true;
                break;
            }
    if (!treffer && r.e2_checked) treffer = enthaelt(dipText);
    if (!treffer && r.e3_checked) treffer = enthaelt(eigText);
    String score = u"100%";
    if (!treffer && r.efuzzy_checked) {
        std::vector<String> aehnlich;
        if (r.e1_checked) {
            aehnlich.push_back(f.Name());
            for (const String& s : felder) aehnlich.push_back(s);
        }
        if (r.e2_checked) aehnlich.push_back(dipText);
        if (r.e3_checked) aehnlich.push_back(eigText);
        const ToMatchQSO m;
        Integer best = -1;
        for (const String& s : aehnlich) {
            Byte p = 0;
            String t;
            if (m.CallAehnlichkeit(S, Gross(s), p, t) && p > best) best = p;
        }
        if (best >= 0) {
            treffer = true;
            score = Strings().Str(best, 3) + u"%";
        }
    }
    if (!treffer) return;
    const String zeile = Strings().Str(f.getAutore(), 8) + u";" + f.Name() + u";" + f.Bemerkung();
    AddTreffer(r, (r.efuzzy_checked ? Strings().PadCut(score + u":  ", 7, true) : String()) + u";" + zeile);
}

void TDatenSucheFilterCtrl::LoescheEintrag(TStrings& list, Integer index) {
    if (!dbDipFilter || index < 0 || index >= list.Count()) return;
    const Integer nr = StrToIntDef(Trim(Strings().FindeWertCSV(1, list[index], true)), 0);
    if (nr > 0 && dbDipFilter->FindeNr(nr)) DipFilterFkt().LoescheFilter(*dbDipFilter);
}

void TDatenSucheFilterCtrl::UebernehmeTreffer(const String& zeile) {
    if (!dbDipFilter) return;
    const Integer nr = StrToIntDef(Trim(Strings().FindeWertCSV(1, zeile, true)), 0);
    if (nr > 0) dbDipFilter->FindeNr(nr);
}
