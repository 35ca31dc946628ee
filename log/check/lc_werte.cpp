#include "log/check/lc_werte.h"

#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/projects/project.h"

#include <cstring>

ToDatLCWerte* oDatLCWerte = nullptr;
TLCEinstellungenSpeichernFkt* oLCEinstellungenSpeichernFkt = nullptr;

void InitDatLCWerte() { InitDatFamilie(oDatLCWerte); }
void DoneDatLCWerte() { DoneDatFamilie(oDatLCWerte); }

TLCEinstellungenSpeichernFkt& LCEinstellungenSpeichernFkt() {
    return Gestartet(oLCEinstellungenSpeichernFkt, "TLCEinstellungenSpeichernFkt");
}

namespace {

// The position of global field nr in the logbook's field numbering (0: the logbook lacks it).
Byte PositionVon(TdbProject& p, Integer nr) {
    for (Integer pos = 1; pos <= 100; ++pos)
        if (p.Matchliste2GlobCNr(pos, false, false) == nr) return static_cast<Byte>(pos);
    return 0;
}

}  // namespace

bool ToDatLCWerte::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (k != eLCWerte14) return true;
    ToKeys keys;
    keys.add(20, false, u"Name");
    TdbTreiber*& tr = Geteilt(k);
    if (!tr) tr = new TdbTreiber();
    static const std::vector<String> spalten = {u"Name:string:KEY", u"Rec:BLOB:"};
    const String name = GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, tr, sizeof(TLCWerte14), sizeof(TLCWerte14), name,
                               EinstellungenDir(u"DirEinstellungen") + name, 1, &TdbLCWerteBase::Schluessel, false,
                               eTreiberTabUserEinstellungen, eTreiberKonvertStd, spalten, &TdbLCWerteBase::Zuordnen, TreiberLocal,
                               nullptr, &keys, nullptr);
    if (r == 0) InitFlush(tr, true, TreiberTyp);
    return r != 2;
}

TdbLCWerteBase::TdbLCWerteBase(enumLCWerte typ, enumTreiberTyp treiberTyp) : TdbNamensWerte(typ, treiberTyp), Typ(typ) {}

TRecLogCheckValues14 TdbLCWerteBase::getLogCheckValues() const {
    TRecLogCheckValues14 v{};
    if (Typ == eLCWerte14) std::memcpy(static_cast<void*>(v.data()), &neuRecBild.LogCheckValues, sizeof v);
    return v;
}

void TdbLCWerteBase::setLogCheckValues(const TRecLogCheckValues14& v) {
    if (Typ == eLCWerte14) std::memcpy(static_cast<void*>(&neuRecBild.LogCheckValues), v.data(), sizeof v);
}

TLCListe TdbLCWerteBase::getLCListe() const {
    TLCListe v{};
    if (Typ == eLCWerte14) std::memcpy(static_cast<void*>(&v), &neuRecBild.LCListe, sizeof v);
    return v;
}

void TdbLCWerteBase::setLCListe(const TLCListe& v) {
    if (Typ == eLCWerte14) std::memcpy(static_cast<void*>(&neuRecBild.LCListe), &v, sizeof v);
}

std::array<Byte, 14> TdbLCWerteBase::getGlobFelder() const {
    std::array<Byte, 14> f{};
    if (Typ == eLCWerte14) std::memcpy(f.data(), neuRecBild.dummy, f.size());
    return f;
}

void TdbLCWerteBase::setGlobFelder(const std::array<Byte, 14>& f) {
    if (Typ == eLCWerte14) std::memcpy(neuRecBild.dummy, f.data(), f.size());
}

// ------------------------------------------------------------------------------------------------

void TLCEinstellungenSpeichernFkt::SpeichereLCWerte(const String& name, const String& bemerkung,
                                                    const TRecLogCheckValues14& werte, Byte art, const TLCListe& liste,
                                                    TdbProject* logbuch) {
    if (Trim(name).empty()) return;
    std::array<Byte, 14> glob{};
    if (logbuch)
        for (std::size_t i = 0; i < werte.size(); ++i)
            if (werte[i].f != 0)
                glob[i] = static_cast<Byte>(std::clamp<Integer>(logbuch->Matchliste2GlobCNr(werte[i].f, false, false), 0, 255));
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    const bool da = t.FindeName(name);
    if (!da) {
        t.Clear();
        t.setName(name);
    }
    t.setBemerkung(bemerkung);
    t.setLCListe(liste);
    t.setLogCheckValues(werte);
    t.setArt(art);
    t.setGlobFelder(glob);
    if (da)
        t.Change();
    else
        t.Add();
}

bool TLCEinstellungenSpeichernFkt::LadeLCWerte(const String& name, TRecLogCheckValues14& werte, Byte& art,
                                               TLCListe& liste, TdbProject* logbuch) {
    if (Trim(name).empty()) return false;
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    if (!t.FindeName(name)) return false;
    werte = t.getLogCheckValues();
    art = t.Art();
    liste = t.getLCListe();
    if (logbuch) {
        const std::array<Byte, 14> glob = t.getGlobFelder();
        for (std::size_t i = 0; i < werte.size(); ++i)
            if (werte[i].f != 0 && glob[i] != 0) werte[i].f = PositionVon(*logbuch, glob[i]);
    }
    return true;
}

void TLCEinstellungenSpeichernFkt::GetListeLCWerte(TStrings& ts) {
    ts.Clear();
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    if (!t.Erste(1, eDBLimitAll, String())) return;
    do {
        ts.Add(t.Name());
    } while (t.Naechste(false, true));
}

bool TLCEinstellungenSpeichernFkt::GetAuswahlNameBemerkung(const String& name, String& bemerkung) {
    bemerkung.clear();
    if (Trim(name).empty()) return false;
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    if (!t.FindeName(name)) return false;
    bemerkung = t.Bemerkung();
    return true;
}

bool TLCEinstellungenSpeichernFkt::GibtEs(const String& name) {
    if (Trim(name).empty()) return false;
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    return t.FindeName(name);
}

void TLCEinstellungenSpeichernFkt::LoescheLCWerte(const String& name) {
    if (Trim(name).empty()) return;
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    if (t.FindeName(name)) t.Loesche();
}

// ------------------------------------------------------------------------------------------------

TLCEinstellungenSpeichernCtrl::TLCEinstellungenSpeichernCtrl(TComponent* owner, Byte Mode, Byte art,
                                                             const TRecLogCheckValues14& werte, const TLCListe& liste,
                                                             TdbProject* logbuch)
    : TSpeicherLadeAusListeTemplateCtrl(owner, Mode == 2), altLCArt(art), altLogCheckValues(werte), altLCListe(liste),
      logbuch_(logbuch) {}

TLCEinstellungenSpeichernCtrl::TLCEinstellungenSpeichernCtrl(TComponent* owner, Byte Mode, Byte art,
                                                             const TRecLogCheckValuesErweitert14& werte,
                                                             const TLCListe& liste, TdbProject* logbuch)
    : TSpeicherLadeAusListeTemplateCtrl(owner, Mode == 2), altLCArt(art), altLCListe(liste), logbuch_(logbuch) {
    gekuerzt_ = LCWerteSpeicherform(werte, altLogCheckValues);
}

void TLCEinstellungenSpeichernCtrl::SpeichereOderLade(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    NurUIThread("TLCEinstellungenSpeichernCtrl.SpeichereOderLade");
    TLCEinstellungenSpeichernFkt& f = LCEinstellungenSpeichernFkt();
    const String titel = Uebersetze(u"Auswahl");
    if (NurAuswahl) {
        if (Trim(R.eName_s).empty()) return;
        Erledigt = f.LadeLCWerte(R.eName_s, altLogCheckValues, altLCArt, altLCListe, logbuch_);
        if (!Erledigt)
            Messages().qkAchtung(titel, Uebersetze(u"Diese Einstellung ist nicht mehr vorhanden:") + u" " + R.eName_s);
        return;
    }
    if (Trim(R.eName_s).empty()) return;
    if (f.GibtEs(R.eName_s) &&
        !Messages().qkJaNeinFrage(titel, titel,
                                  Uebersetze(u"Eine Einstellung dieses Namens gibt es schon. Ersetzen?") + u" (" +
                                      R.eName_s + u")",
                                  false))
        return;
    f.SpeichereLCWerte(R.eName_s, R.eBem_s, altLogCheckValues, altLCArt, altLCListe, logbuch_);
    Erledigt = true;
    if (!gekuerzt_.empty()) {
        String zeilen;
        for (int z : gekuerzt_) zeilen += (zeilen.empty() ? String() : String(u", ")) + IntToStr(z);
        Messages().qkAchtung(titel, Uebersetze(u"Werte von mehr als 50 Zeichen wurden gekürzt gespeichert, Zeile:") +
                                        u" " + zeilen);
    }
}

void TLCEinstellungenSpeichernCtrl::GetListe(TStrings& ts) { LCEinstellungenSpeichernFkt().GetListeLCWerte(ts); }

bool TLCEinstellungenSpeichernCtrl::GetNameBemerkung(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    return LCEinstellungenSpeichernFkt().GetAuswahlNameBemerkung(R.Listeaktuell_s, R.eBem_s);
}

void TLCEinstellungenSpeichernCtrl::LoescheEintrag(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    LCEinstellungenSpeichernFkt().LoescheLCWerte(R.Listeaktuell_s);
}
